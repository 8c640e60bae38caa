// The layout of one row of an input page or dialog: a caption and the inputs of one quantity (the
// field, its unit or note, its buttons and info mark). Caption and inputs stand side by side while
// both fit the row whole; otherwise the caption takes a line of its own (wrapped when the row is
// narrower than its text) and the inputs stand below it. The inputs keep the right edge and are as
// wide as their texts need (a number field as its shown number, a list as its widest entry), at
// least as wide as the page asks, or fill the line; a list or a check box wider than the row wraps
// its text (app/widgets/wrapped_text.h). An input that resizes itself (a list that fits itself to its
// entries does, a moment after they change) is put back where the row placed it at once, so the row
// never shows it at another size until its next layout.
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

namespace app {

class TFieldRowLayout : public QLayout
{
public:
    // The layout of aRow, without margins.
    explicit TFieldRowLayout(QWidget* aRow);
    ~TFieldRowLayout() override;

    // The caption: a label (word-wrapped on a line of its own) or a check box; null for none.
    void SetCaption(QWidget* aCaption);
    QWidget* Caption() const;
    // An input at aIndex among the inputs (-1: after the last), at least aLeastWidth wide; with aFill it
    // takes the width its line leaves.
    void InsertInput(int aIndex, QWidget* aInput, int aLeastWidth = 0, bool aFill = false);
    void AddInput(QWidget* aInput, int aLeastWidth = 0, bool aFill = false)
    {
        InsertInput(-1, aInput, aLeastWidth, aFill);
    }
    // The inputs in order, hidden ones included.
    QList<QWidget*> Inputs() const;
    // Whether the caption stood above the inputs at the last layout.
    bool Stacked() const { return FStacked; }

    // The width an input needs to show its text whole (its fixed width, when it has one).
    static int NeededWidth(const QWidget& aInput);

    void addItem(QLayoutItem* aItem) override;
    int count() const override;
    QLayoutItem* itemAt(int aIndex) const override;
    QLayoutItem* takeAt(int aIndex) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int aWidth) const override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    void setGeometry(const QRect& aRect) override;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    struct TInputItem
    {
        QLayoutItem* item = nullptr;
        int leastWidth = 0;
        bool fill = false;
        QRect placed; // where the last layout put it; invalid while it has no place
    };
    struct TPlan
    {
        bool stacked = false;
        bool captionWraps = false;
        int captionWidth = 0;
        int captionHeight = 0;
        int inputsWidth = 0;
        int inputsHeight = 0;
        QList<int> widths;  // per input; 0 for a hidden one
        QList<int> heights; // per input at its width; 0 for a hidden one
        QList<bool> wraps;  // per input: a list that wraps its text at its width

        // The row's height: the caption's line above the inputs' line, or the higher of the two.
        int Height() const;
    };

    TPlan Plan(int aWidth) const;
    int CaptionLineWidth() const;
    int CaptionHeight(int aWidth) const;
    // Each input's width before any gives way: its needed width, at least its least width; 0 for a
    // hidden one.
    QList<int> NaturalWidths() const;
    int InputsWidth(const QList<int>& aWidths) const;
    void Watch(const TInputItem& aInput);

    QLayoutItem* FCaption = nullptr;
    QList<TInputItem> FInputs;
    bool FStacked = false;
};

} // namespace app
