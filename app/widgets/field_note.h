// A short note at an input field that says why the field did not take what was typed: a small
// tooltip-like label over the field's window, beside the field, that needs no answer, changes no
// layout and goes by itself.
#pragma once

#include <QLabel>
#include <QPointer>

namespace app {

class TFieldNote : public QLabel
{
    Q_OBJECT
public:
    // How long a note stays unless the field is typed into again, in milliseconds.
    static constexpr int kShowMs = 8000;

    // Shows aText beside aField (below or above it where the window has no room beside it); a note
    // already shown for aField gives way to it. The note goes when the field is typed into, when it
    // is hidden (with its page, say) or after kShowMs; a field hidden in its window gets none (null).
    static TFieldNote* Show(QWidget* aField, const QString& aText);
    // The same below a part aRect of aAnchor (in aAnchor's coordinates): a cell of a grid whose
    // editor is gone by now, and whose next cell is beside it.
    static TFieldNote* Show(QWidget* aAnchor, const QRect& aRect, const QString& aText);
    // The note shown for aAnchor; null when none is shown.
    static TFieldNote* Of(const QWidget* aAnchor);

    const QWidget* Anchor() const { return FAnchor; }

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    TFieldNote(QWidget* aAnchor, const QRect& aRect, const QString& aText, bool aBeside);
    static TFieldNote* Show(QWidget* aAnchor, const QRect& aRect, const QString& aText, bool aBeside);

    QPointer<QWidget> FAnchor;
};

} // namespace app
