// What the simulator asks of the program around it, answered with windows.
#pragma once

#include "simulator/host.h"

namespace vorlan {

class TResult;
class TVorlan;
class ViewWindows;

// The bases are private, so only the class itself can pass itself off as one of them. AsHost does
// that, and the simulator then reaches the private overrides through the interfaces.
class WindowHost final : Boxes, MenuSwitches, BusyIndicator {
public:
    WindowHost(TVorlan& window, TResult& form, ViewWindows& views)
        : window_(window), form_(form), views_(views) {}

    // The result refers back to this object, which must outlive its use.
    Host AsHost();

private:
    void ShowBox(BoxKind kind, const std::string& text) override;
    std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt) override;

    bool AlarmChecked() const override;
    bool CongestionChecked() const override;
    bool ProfileChecked() const override;
    void UncheckAlarm() override;

    void EngineEntered() override;
    void EngineLeft() override;

    TVorlan& window_;
    TResult& form_;
    ViewWindows& views_;
};

} // namespace vorlan
