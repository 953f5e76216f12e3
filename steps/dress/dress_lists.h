// The wardrobe's item lists: for each list kind (DRESS_LIST) the category button that opens it,
// its icons' name and pictures, how many items it offers, the game record field a pick writes,
// what icon 0 writes (0 takes the item off; 1 puts item 1 back on categories the girl always
// wears) and the composer category that dresses the girl.
#pragma once

#include <string>

#include "steps/portrait/save_face_view.h"

class MivoData;

/// The wardrobe's list kinds; 2 and 6 build no list.
enum DRESS_LIST : int {
    DRESS_LIST_TOUFA = 1,
    DRESS_LIST_ERHUAN = 3,
    DRESS_LIST_LIANYIQUN = 4,
    DRESS_LIST_XIANGLIAN = 5,
    DRESS_LIST_SHOUCHI = 7,
    DRESS_LIST_XIE = 8,
    DRESS_LIST_SHANGYI = 9,
    DRESS_LIST_XIAYI = 10,
    DRESS_LIST_WAZI = 11,
    DRESS_LIST_YANJING = 12,
};

struct DressListKind {
    int kind;               // a DRESS_LIST value
    const char* button;     // the category button's node name in "3_ui.csb"
    const char* iconName;   // the icons' name (and the lock table's)
    int items;              // icons 0 … items − 1
    const char* picture;    // icon picture k: picture + k + ".png"
    void (MivoData::*set)(int);
    int iconZeroWrites;
    DressUpSlot slot;       // head items go to the half body
};

/// The list of a kind, or null for a kind outside the table.
const DressListKind* dressListOf(int kind);
/// The list a category button opens, or null for any other name.
const DressListKind* dressListOfButton(const std::string& buttonName);
