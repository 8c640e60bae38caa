// The user's locale for a scope: the default locale and the store's, which the branding's number
// formats take theirs from, both put back at the end.
#pragma once

#include "core/objectstore/store_locale.h"

#include <QLocale>

namespace app::testing {

class ScopedUserLocale
{
public:
    explicit ScopedUserLocale(const QLocale& aLocale)
        : savedDefault(QLocale()), savedStore(objectstore::StoreLocale())
    {
        QLocale::setDefault(aLocale);
        objectstore::SetStoreLocale(QLocale());
    }
    ~ScopedUserLocale()
    {
        objectstore::SetStoreLocale(savedStore);
        QLocale::setDefault(savedDefault);
    }
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;

private:
    QLocale savedDefault;
    QLocale savedStore;
};

// The German locale of Germany, in which the tests write the numbers they expect.
inline QLocale GermanLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

} // namespace app::testing
