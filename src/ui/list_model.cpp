/*
 * Maps a role name to its key, or -1 (an invalid value), and reads it through data.
 */
#include "ui/list_model.h"

namespace ostrel {

QVariant ListModelBase::value(int row, const QString &role) const {
    const int key = roleNames().key(role.toUtf8(), -1);
    return key < 0 ? QVariant() : data(index(row), key);
}

} // namespace ostrel
