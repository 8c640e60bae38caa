// A drop-down list whose items show a picture beside a text of one or more lines; each item carries
// a value of its own.
#pragma once

#include <QComboBox>

namespace app {

class TImageComboBox : public QComboBox
{
public:
    explicit TImageComboBox(QWidget* aParent = nullptr);

    // aDescription may hold line breaks; the closed box shows its first line.
    void AddImageItem(const QPixmap& aPicture, const QString& aDescription, const QVariant& aValue);
    QString Description(int aIndex) const;
    QVariant Value(int aIndex) const;
    // The first item whose value, as text, equals aValue (letter case counts); -1 for none.
    int IndexOfValue(const QVariant& aValue) const;

    // The item data that hold the whole description and the value.
    static constexpr int kDescriptionRole = Qt::UserRole + 1;
    static constexpr int kValueRole = Qt::UserRole + 2;
};

} // namespace app
