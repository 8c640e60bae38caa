// The fastener page of the general connection with nails: the fastener page with screws with the
// nail models offered (tags 403 to 406, "Lumo" never shown), the nails and their lengths, and the
// nails' own captions.
#pragma once

#include "modules/connection/forms/al_fastener_form.h"

#include <vector>

namespace modules::connection {

// The type list holds the suitable nails whose model the filters admit, each with its picture from
// the page's image list; the lengths are the nail's articles that are not on request. A model filter
// that differs from the record is stored, marked changed, and 12 and 9 follow; the last model
// still offered cannot be unchecked (its box is checked again, the tag, 12 and 9 are queued all the
// same).
class TALNailFastenerEditors : public TALFastenerEditors
{
public:
    // Change code 12: the model filters changed.
    static constexpr int ccModelFilterChanged = 12;

    // The image list (ilFastener) rebuilt from the position's picture assignments: a nail picture
    // that has no assignment yet gets the next index; then every nail's picture is loaded under its
    // assigned index, so a page created anew over the same position holds all of them. A missing
    // file leaves a null picture, and its nail shows its text alone.
    void InitImages();
    // The picture under an index of the image list; null for an index the list lacks.
    QPixmap Image(int aIndex) const;
    int ImageCount() const { return static_cast<int>(FImages.size()); }

protected:
    void CheckBoxClick(QWidget* aSender) override;
    void AddFastenerTypes(app::TImageComboBox* aComboBox) override;
    std::vector<TArticleItem> FastenerArticles(const QString& aTyp) const override;

private:
    std::vector<QPixmap> FImages;
};

class TfrmALNailFastener : public TfrmALFastener
{
public:
    TfrmALNailFastener();

    // The frame's Init with the image list built before the lists are bound.
    void Init() override;
    void LoadResStrings() override;
    // 12 rebuilds the nail list and releases both fixes; then as with screws.
    void NotifyChange(int aLastChangedItem) override;

    TALNailFastenerEditors& NailEditors() const;

protected:
    TALFastenerField CurrentField() const override;
};

} // namespace modules::connection
