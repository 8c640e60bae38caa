// Builds report data streams for tests, as the program's report writers do: module objects with
// static entries, sub-report objects with fields, static keys and values, and containers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace objectstore {
class TUniversalList;
class TUniversalObject;
} // namespace objectstore

namespace reportlib::testing {

class TReportData
{
public:
    TReportData();
    ~TReportData();

    // A module object ("Master", "Common"); without a child list when withChildren is false.
    objectstore::TUniversalObject* Module(const QString& name, bool withChildren = true);
    objectstore::TUniversalList* List() const { return FList.get(); }
    // A static entry of a module object: value property 1.
    void Static(objectstore::TUniversalObject* module, const QString& component, const QString& text);
    void StaticPicture(objectstore::TUniversalObject* module, const QString& component,
                       const QImage& picture);
    // A sub-report object; with a child list.
    objectstore::TUniversalObject* Sub(objectstore::TUniversalObject* module, const QString& name);
    // A field: the kind marker (id -1) and the values with ids 0, 1, ...
    void TextField(objectstore::TUniversalObject* sub, const QString& name, const QStringList& values);
    void PictureField(objectstore::TUniversalObject* sub, const QString& name,
                      const std::vector<QImage>& values);
    // Static keys and values, written with the ids of their positions.
    void StaticKeys(objectstore::TUniversalObject* sub, const std::vector<std::pair<QString, QString>>& texts,
                    const std::vector<std::pair<QString, QImage>>& pictures = {});
    // A "SubReport_Container" of the module: its child list takes module objects.
    objectstore::TUniversalObject* Container(objectstore::TUniversalObject* module);
    objectstore::TUniversalObject* ContainerModule(objectstore::TUniversalObject* container,
                                                   const QString& name);

    // The list as a stream: version 17, unpacked, without password.
    QByteArray Bytes() const;

    // A PNG picture of a size in pixels at 96 dpi, filled with a colour.
    static QImage Picture(int width, int height, Qt::GlobalColor color);

private:
    std::unique_ptr<objectstore::TUniversalList> FList;
    int FNextID = 1;
};

} // namespace reportlib::testing
