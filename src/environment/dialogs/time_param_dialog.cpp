/*
 * Edits one member of a SimulationParameters object, chosen through a table that pairs each
 * TimeParam with its texts and a pointer to the member. SetupParam loads the current value,
 * DefaultClick offers the default in its place, and only OkClick writes to the parameters. They
 * are held by reference and must outlive the dialog. SetupParam fills the window but does not show
 * it.
 */
#include "environment/dialogs/time_param_dialog.h"

#include "environment/dialogs/input_fields.h"
#include "widgets/form_parts.h"
#include "widgets/guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include <array>
#include <utility>
#include <variant>

namespace vorlan {
namespace {

// The parameters come in two widths, so the member pointer is a variant, and both methods visit it
// to let callers work with int32_t throughout.
struct ParamDescription {
    const char* caption;
    const char* prompt;
    std::variant<int32_t SimulationParameters::*, uint8_t SimulationParameters::*> variable;

    int32_t ValueIn(const SimulationParameters& parameters) const {
        // std::visit needs the same return type for both alternatives, so a uint8_t member is
        // widened here.
        return std::visit([&](auto member) -> int32_t { return parameters.*member; }, variable);
    }

    /// Refuses a value that the variable is too narrow for.
    void Store(SimulationParameters& parameters, int32_t value) const {
        // Number is deduced from the member pointer, so the limit follows the member's type: for a
        // uint8_t, 255 is stored, and 256 raises the error before anything is written.
        const auto store = [&]<typename Number>(Number SimulationParameters::*member) {
            RequireValid(std::in_range<Number>(value));
            parameters.*member = static_cast<Number>(value);
        };
        std::visit(store, variable);
    }
};

/// In the order of TimeParam.
constexpr auto Descriptions = std::to_array<ParamDescription>({
    {"Communication Link Delay",
     "Enter the time units for basic communication delay:", &SimulationParameters::LinkDelay},
    {"Message Packet Size",
     "Enter the number of data values per communication packet:", &SimulationParameters::PacketSize},
    {"Context-Switch", "Enter context-switch time:", &SimulationParameters::SwitchTime},
    {"Context-Switch", "Enter context-switch limit:", &SimulationParameters::SwitchLimit},
    {"Process Creation", "Enter process creation time:", &SimulationParameters::CreationTime},
    {"Channel Time", "Enter time for channel read/write operation:", &SimulationParameters::ChannelTime},
    {"Message Transmission Initialization Time",
     "Enter the time units for message send initialization:", &SimulationParameters::MsgInitTime},
});
// Describe uses the enumerator's value as the index. This compares only the count, 6 + 1 = 7
// entries; the order has to be kept by hand.
static_assert(Descriptions.size() == static_cast<size_t>(TimeParam::msgInitTime) + 1);

const ParamDescription& Describe(TimeParam kind) {
    return Descriptions[static_cast<size_t>(kind)];
}

} // namespace

TTimeParamFm::TTimeParamFm(SimulationParameters& parameters, QWidget* mainWindow)
    : OkCancelDialog(mainWindow, "TimeParamFm", {}), parameters_(parameters),
      prompt_(Named("Label1", new QLabel)), valueEdit_(Named("Edit1", new QLineEdit)) {
    constexpr int RoomForLongestCaption = 360;
    prompt_->setWordWrap(true);
    // Room for two lines is kept even under a short prompt, so that the fields below need not move
    // when the prompt changes.
    prompt_->setMinimumSize(RoomForLongestCaption, 2 * fontMetrics().lineSpacing());

    auto* defaultButton = Named("BitBtn3", new QToolButton);
    defaultButton->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    defaultButton->setToolTip("Default Value");

    auto* fields = new QGridLayout;
    fields->addWidget(prompt_, 0, 0, 1, 2);
    fields->addWidget(valueEdit_, 1, 0);
    fields->addWidget(defaultButton, 1, 1);
    Arrange(fields, "BitBtn1", "BitBtn2");

    connect(defaultButton, &QToolButton::clicked, this, &TTimeParamFm::DefaultClick);
    // OkClick throws on bad input, which Qt does not support in a slot, so it is connected through
    // the guard.
    ConnectGuarded(this, &OkCancelDialog::OkPressed, this, [this] { OkClick(); });
}

void TTimeParamFm::SetupParam(TimeParam kind) {
    const ParamDescription& description = Describe(kind);
    setWindowTitle(description.caption);
    prompt_->setText(description.prompt);
    // Kept because DefaultClick and OkClick look up the entry again.
    ParamKind = kind;
    ParamValue = description.ValueIn(parameters_);
    OfferValue();
}

void TTimeParamFm::OfferValue() {
    valueEdit_->setText(QString::number(ParamValue));
    OfferForTyping(*valueEdit_);
}

// The defaults are the values of a freshly constructed SimulationParameters. For msgInitTime the
// value that SetupParam loaded is offered again, in place of what has been typed.
void TTimeParamFm::DefaultClick() {
    // The default initialization time is 0, which OK would refuse.
    if (ParamKind != TimeParam::msgInitTime)
        ParamValue = Describe(ParamKind).ValueIn(SimulationParameters());
    OfferValue();
}

// The checks, including the one for width in Store, come before the write and close() comes last,
// so a refused value leaves the parameter unchanged and the dialog open.
void TTimeParamFm::OkClick() {
    const int32_t value = FieldNumber(valueEdit_->text());
    RequireValid(value >= 1);
    Describe(ParamKind).Store(parameters_, value);
    close();
}

} // namespace vorlan
