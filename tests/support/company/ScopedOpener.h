// Stands in for a document kind's opener during a test; the real one (or none)
// comes back after.
#pragma once

#include "ui/windows/WindowRegistry.h"

namespace vorlix::test {

class ScopedOpener {
  public:
    ScopedOpener(const QString& kind, ui::WindowRegistry::Opener opener)
        : kind_(kind), previous_(ui::windowRegistry().registerOpener(kind, std::move(opener))) {}
    ~ScopedOpener() { ui::windowRegistry().registerOpener(kind_, std::move(previous_)); }
    ScopedOpener(const ScopedOpener&) = delete;
    ScopedOpener& operator=(const ScopedOpener&) = delete;

  private:
    QString kind_;
    ui::WindowRegistry::Opener previous_;
};

}  // namespace vorlix::test
