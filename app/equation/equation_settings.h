// Settings of the equation typesetter: formula, fonts, script sizes, scale and alignment, with change
// notification.
#pragma once

#include "app/equation/alignment.h"
#include "app/equation/equation_font.h"

#include <QString>

#include <cstdint>

namespace app::equation {

enum TSettingProperty
{
    spUnknown,
    spFormula,
    spStrictSyntax,
    spFont
};

// A set of changed settings.
class TSettingProperties
{
public:
    TSettingProperties() = default;
    TSettingProperties(std::initializer_list<TSettingProperty> properties)
    {
        for (TSettingProperty p : properties)
            FBits |= 1u << p;
    }
    bool contains(TSettingProperty p) const { return FBits & (1u << p); }
    bool operator==(const TSettingProperties&) const = default;

private:
    unsigned FBits = 0;
};

// Told of every change of the settings it observes.
class ISettingsObserver
{
public:
    virtual void NotifySettingsChanged(TSettingProperties ChangedProperties) = 0;

protected:
    ~ISettingsObserver() = default;
};

// The default formula font: "Times New Roman" (Liberation Serif on this platform) at 10 points, upright.
class Defaults
{
public:
    static EquationFont GetDefaultSymbolFont();
    // True when family, size and style equal the default; the colour is not compared.
    static bool IsDefaultFont(const EquationFont* aFont);
};

// Everything the typesetter needs besides the token tree. Each setter stores its value and then
// tells the one observer (when there is one) which properties changed.
class TEquationSettings
{
public:
    TEquationSettings();
    TEquationSettings(const EquationFont& aSymbolFont, const EquationFont& aTextFont);
    TEquationSettings(const TEquationSettings&) = delete;
    TEquationSettings& operator=(const TEquationSettings&) = delete;

    // Copies every value but the observer, then notifies [spUnknown, spFormula, spStrictSyntax]
    // (after [spFont] when a font changed).
    void Assign(const TEquationSettings& Source);

    QString Formula() const { return FFormula; }
    void SetFormula(const QString& Value);
    TAlignment AlignmentHorizontal() const { return FAlignmentHorizontal; }
    void SetAlignmentHorizontal(TAlignment Value);
    TVerticalAlignment AlignmentVertical() const { return FAlignmentVertical; }
    void SetAlignmentVertical(TVerticalAlignment Value);
    bool StrictSyntax() const { return FStrictSyntax; }
    void SetStrictSyntax(bool Value);
    double ScaleFactor() const { return FScaleFactor; }
    void SetScaleFactor(double Value);
    int ScriptSize() const { return FScriptSize; }
    void SetScriptSize(int Value);
    int ScriptScriptSize() const { return FScriptScriptSize; }
    void SetScriptScriptSize(int Value);
    bool ShowDebugRect() const { return FShowDebugRect; }
    void SetShowDebugRect(bool Value);
    const EquationFont& SymbolFont() const { return FSymbolFont; }
    void SetSymbolFont(const EquationFont& Value);
    const EquationFont& TextFont() const { return FTextFont; }
    void SetTextFont(const EquationFont& Value);

    // How many times a token of the tree over these settings has had its font set: a measure of
    // the work of setting a tree's fonts. Neither copied nor reset.
    std::int64_t FontsSet() const { return FFontsSet; }
    void CountFontSet() { ++FFontsSet; }

    ISettingsObserver* Observer() const { return FObserver; }
    void SetObserver(ISettingsObserver* Value) { FObserver = Value; }

private:
    void Changed();
    void notify(TSettingProperties properties);
    // A font takes new values; [spFont] when any value changed.
    void takeFont(EquationFont& own, const EquationFont& value);

    QString FFormula;
    TAlignment FAlignmentHorizontal = taLeftJustify;
    ISettingsObserver* FObserver = nullptr;
    bool FStrictSyntax = false;
    double FScaleFactor = 1.0;
    int FScriptSize = 0;       // 0: derived from the symbol font
    int FScriptScriptSize = 0; // 0: derived from the script size
    bool FShowDebugRect = false;
    EquationFont FSymbolFont;
    EquationFont FTextFont;
    TVerticalAlignment FAlignmentVertical = taAlignTop;
    std::int64_t FFontsSet = 0;
};

} // namespace app::equation
