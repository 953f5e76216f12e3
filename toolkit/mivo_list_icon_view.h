// One icon of a scrolling item list: a picture, its item number and category, the item's name
// for the lock table and a lock flag. Tapping it (through the list) selects it and calls
// onClick, which the steps' icons override to apply the item.
#pragma once

#include <string>

#include "toolkit/mivo_base_view.h"
#include "state/mivo_lock_icon.h"

class MivoListIconView : public MivoBaseView, public MivoLockIcon {
public:
    /// An empty icon; give it its picture with addFile.
    static MivoListIconView* create() { return eng::make<MivoListIconView>(); }

    /// Applies the item; the default does nothing.
    virtual void onClick() {}
    /// Item number within its list, from 1.
    int getIconNum() const override { return iconNum; }
    virtual void setIconNum(int num) { iconNum = num; }
    /// The list or category the icon belongs to.
    virtual int getIconStyle() const { return iconStyle; }
    virtual void setIconStyle(int style) { iconStyle = style; }
    /// The list that shows the icon (not owned).
    virtual eng::Node* getListView() const { return listView.get(); }
    virtual void setListView(eng::Node* list) { listView = list; }
    /// The icon's picture file, also used for the copy dragged out of the list.
    virtual const std::string& getFileName() const { return fileName; }
    virtual void setFileName(const std::string& file) { fileName = file; }
    /// The item's name in the lock table.
    std::string getIconName() const override { return iconName; }
    virtual void setIconName(const std::string& name) { iconName = name; }
    /// Whether the item is locked.
    virtual bool getIsLock() const { return isLock; }
    void setIsLock(bool locked) override { isLock = locked; }

    /// Adds a background picture (tag 111) and takes its size, centred on it.
    void addBgFile(const std::string& file);
    /// Sets the icon's picture: the first becomes the child "icon" and sizes the icon to
    /// 1.28 x the picture; a later one is laid over it. Then adds the lock badge if locked.
    void addFile(const std::string& file);
    /// Tints the picture grey when selected, white otherwise.
    void onClickEffect(bool selected);

protected:
    int iconNum = 0;
    int iconStyle = 0;
    eng::NodeRef<eng::Node> listView;
    std::string fileName;
    std::string iconName;
    bool isLock = false;
};
