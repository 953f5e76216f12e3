/*
 * Storing null in both owning picture fields drops the record's references.
 */
#include "state/mivo_data.h"

MivoData* MivoData::getInstance() { return instance(); }

void MivoData::releaseSaveFaces() {
    setSaveFace(nullptr);
    setSaveFace2(nullptr);
}
