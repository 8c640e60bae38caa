// The module chooser: a carousel of cards, one per design module the edition offers, shown in the
// main window while no module is open. Choosing a card creates a position of its module.
#pragma once

#include "app/frame/custom_form.h"

class QLabel;

namespace app {

class TCarousel;

class TfrmSelectApp : public TfrmCustom
{
public:
    explicit TfrmSelectApp(QWidget* aParent = nullptr);
    ~TfrmSelectApp() override;

    // Focuses the middle card: index count / 2, rounded toward zero.
    void InitApplication();
    // Repaints the cards, whose captions are drawn in the current language.
    void LoadResStrings() override;

    TCarousel* grdApplication() const { return FCarousel; }
    QLabel* imgLogo() const { return FLogo; }

    // Draws a card's caption; a branded chooser draws its own (aDone = true).
    virtual void glvApplicationCustomDrawRecordCaption(QPainter& aPainter, const QRect& aRect, int aIndex,
                                                       bool aFocused, bool& aDone);
    // Chooses the focused card: creates its position and opens its module.
    virtual void SetApplication();

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    TCarousel* FCarousel;
    QLabel* FLogo;
};

} // namespace app
