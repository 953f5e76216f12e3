#include "bridge/recording_host_bridge.h"

#include <algorithm>

#include "engine/core/director.h"
#include "engine/platform/log.h"

void RecordingHostBridge::record(const char* method) {
    calls_.emplace_back(method);
    ENG_LOG_DEBUG("host", "%s", method);
}

int RecordingHostBridge::count(const std::string& method) const {
    return int(std::count(calls_.begin(), calls_.end(), method));
}

std::string RecordingHostBridge::getSDPictures() {
    record("getSDPictures");
    std::string dir = eng::Director::getInstance()->getFileUtils().getWritablePath();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // An output file of ours, not an asset: the name is glued so no asset lookup expects it.
    return dir + "tessaluna_picture" + ".png";
}
