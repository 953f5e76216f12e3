// A list icon as the game's lists build them, for tests of the locks: a view with a name, an
// item number and a lock flag, 100 x 80 points.
#pragma once

#include <string>
#include <utility>

#include "state/mivo_lock_icon.h"
#include "toolkit/mivo_base_view.h"

namespace tessaluna::testing {

class FixtureIcon : public MivoBaseView, public MivoLockIcon {
public:
    static FixtureIcon* create(const std::string& name, int num) { return eng::make<FixtureIcon>(name, num); }
    FixtureIcon(std::string name, int num) : name_(std::move(name)), num_(num) { setContentSize({100, 80}); }
    std::string getIconName() const override { return name_; }
    int getIconNum() const override { return num_; }
    void setIsLock(bool locked) override { locked_ = locked; }
    bool locked_ = false;

private:
    std::string name_;
    int num_;
};

}  // namespace tessaluna::testing
