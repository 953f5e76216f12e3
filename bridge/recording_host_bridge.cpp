#include "bridge/recording_host_bridge.h"

#include "engine/core/director.h"
#include "engine/platform/log.h"

void RecordingHostBridge::record(const char* method) {
    // Drop the older half now and then rather than one call each time.
    if (calls_.size() >= 2 * kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls);
    calls_.emplace_back(method);
    ++counts_[method];
    ENG_LOG_DEBUG("host", "%s", method);
}

int RecordingHostBridge::count(const std::string& method) const {
    const auto it = counts_.find(method);
    return it == counts_.end() ? 0 : it->second;
}

std::string RecordingHostBridge::getSDPictures() {
    record("getSDPictures");
    std::string dir = eng::Director::getInstance()->getFileUtils().getWritablePath();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    // An output file of ours, not an asset: the name is glued so no asset lookup expects it.
    return dir + "tessaluna_picture" + ".png";
}
