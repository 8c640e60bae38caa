// Report data streams for tests.
#include "reportlib/tests/report_data.h"

#include "core/objectstore/picture.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"

#include <QBuffer>

namespace reportlib::testing {

namespace {

objectstore::TPicture png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return objectstore::TPicture(objectstore::TGraphicKind::Bitmap, bytes);
}

} // namespace

TReportData::TReportData() : FList(std::make_unique<objectstore::TUniversalList>()) {}

TReportData::~TReportData() = default;

objectstore::TUniversalObject* TReportData::Module(const QString& name, bool withChildren)
{
    objectstore::TUniversalObject* module = FList->NewItem(FNextID++, 0, 0, name);
    if (withChildren)
        module->PrepareChildList();
    return module;
}

void TReportData::Static(objectstore::TUniversalObject* module, const QString& component, const QString& text)
{
    module->PrepareChildList()->NewItem(FNextID++, 0, 0, component)->SetShortValue_Text(text, 1);
}

void TReportData::StaticPicture(objectstore::TUniversalObject* module, const QString& component,
                                const QImage& picture)
{
    const objectstore::TPicture value = png(picture);
    module->PrepareChildList()->NewItem(FNextID++, 0, 0, component)->SetShortValue_Image(&value, 1);
}

objectstore::TUniversalObject* TReportData::Sub(objectstore::TUniversalObject* module, const QString& name)
{
    objectstore::TUniversalObject* sub = module->PrepareChildList()->NewItem(FNextID++, 0, 0, name);
    sub->PrepareChildList();
    return sub;
}

void TReportData::TextField(objectstore::TUniversalObject* sub, const QString& name,
                            const QStringList& values)
{
    objectstore::TUniversalObject* field =
        sub->PrepareChildList()->NewItem(sub->ChildList()->Count(), 0, 0, name);
    field->SetShortValue_Text(QString(), -1);
    for (int i = 0; i < values.size(); ++i)
        field->SetShortValue_Text(values[i], i);
}

void TReportData::PictureField(objectstore::TUniversalObject* sub, const QString& name,
                               const std::vector<QImage>& values)
{
    objectstore::TUniversalObject* field =
        sub->PrepareChildList()->NewItem(sub->ChildList()->Count(), 0, 0, name);
    const objectstore::TPicture marker;
    field->SetShortValue_Image(&marker, -1);
    for (size_t i = 0; i < values.size(); ++i) {
        const objectstore::TPicture value = png(values[i]);
        field->SetShortValue_Image(&value, int(i));
    }
}

void TReportData::StaticKeys(objectstore::TUniversalObject* sub,
                             const std::vector<std::pair<QString, QString>>& texts,
                             const std::vector<std::pair<QString, QImage>>& pictures)
{
    objectstore::TUniversalObject* keys =
        sub->PrepareChildList()->NewItem(-1, 0, 0, QStringLiteral("StaticKeys"));
    objectstore::TUniversalObject* values =
        sub->ChildList()->NewItem(-2, 0, 0, QStringLiteral("StaticValues"));
    int id = 0;
    for (const auto& [key, text] : texts) {
        keys->SetShortValue_Text(key, id);
        values->SetShortValue_Text(text, id);
        ++id;
    }
    for (const auto& [key, picture] : pictures) {
        keys->SetShortValue_Text(key, id);
        const objectstore::TPicture value = png(picture);
        values->SetShortValue_Image(&value, id);
        ++id;
    }
}

objectstore::TUniversalObject* TReportData::Container(objectstore::TUniversalObject* module)
{
    return Sub(module, QStringLiteral("SubReport_Container"));
}

objectstore::TUniversalObject* TReportData::ContainerModule(objectstore::TUniversalObject* container,
                                                            const QString& name)
{
    objectstore::TUniversalObject* module = container->PrepareChildList()->NewItem(FNextID++, 0, 0, name);
    module->PrepareChildList();
    return module;
}

QByteArray TReportData::Bytes() const
{
    return FList->SaveTo_OleVariant(false, QString(), 17);
}

QImage TReportData::Picture(int width, int height, Qt::GlobalColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

} // namespace reportlib::testing
