// The walk's only source of chance, so that a seed repeats a walk.
#pragma once

#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

namespace vorlan::test {

/// Things to choose from, each after its weight.
template <typename T>
using Weighted = std::vector<std::pair<int, T>>;

class Dice {
public:
    explicit Dice(uint32_t seed) : generator_(seed) {}

    /// Both bounds are included.
    int Between(int low, int high) { return generator_.bounded(low, high + 1); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    template <typename List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Between(0, static_cast<int>(std::size(list)) - 1));
    }

    template <typename T>
    T Pick(std::initializer_list<T> list) {
        return Pick<std::initializer_list<T>>(list);
    }

    template <typename T>
    T PickByWeight(const Weighted<T>& choices) {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.first;
        auto choice = choices.begin();
        for (int rest = Between(1, total); rest > choice->first; ++choice)
            rest -= choice->first;
        return choice->second;
    }

private:
    QRandomGenerator generator_;
};

} // namespace vorlan::test
