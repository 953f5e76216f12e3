// What the lock manager needs from a list icon: its name and item number, which pick its lock
// entry, and its lock flag. The list's icon view (MivoListIconView) implements it next to its
// node base, so the lock manager can tell an icon from a plain node at run time.
#pragma once

#include <string>

class MivoLockIcon {
public:
    /// The list's icon name ("toufa", "kouhong_icon", ...).
    virtual std::string getIconName() const = 0;
    /// The item number within the list.
    virtual int getIconNum() const = 0;
    /// Marks the icon locked or open.
    virtual void setIsLock(bool locked) = 0;

protected:
    ~MivoLockIcon() = default;
};
