// Calculated fields computed from fields found once per open: a grid computes
// them for every row it shows, and a lookup by name for each would cost more
// than the computing. Data fields are made again on every open, so what was
// found is dropped when the dataset opens again.
#pragma once

#include "Dataset.h"

#include <memory>
#include <optional>

namespace vorlix::engine {

// Calc(Dataset&) finds the fields; Calc::set() computes the current row's values.
// Keeps a beforeOpen handler set earlier; replaces onCalcFields.
template <class Calc>
void calculateWithFieldsFoundOnce(Dataset& dataset) {
    auto calc = std::make_shared<std::optional<Calc>>();
    const auto beforeOpen = dataset.beforeOpen;
    dataset.beforeOpen = [beforeOpen, calc](Dataset& ds) {
        calc->reset();
        if (beforeOpen)
            beforeOpen(ds);
    };
    dataset.onCalcFields = [calc](Dataset& row) {
        if (!*calc)
            calc->emplace(row);
        (*calc)->set();
    };
}

}  // namespace vorlix::engine
