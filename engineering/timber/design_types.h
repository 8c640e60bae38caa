// The vocabulary of the timber design library: design codes, materials, service and
// load-duration classes, per-load-case arrays, reported values, verification records,
// the reference-text rule and the utilisation rule that every verification shares.
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engineering {

// All enumerations are stored by ordinal (positions, load records, project file), so
// the order of their values is fixed.

// Design code: the standard plus national annex.
enum TTCD : std::uint8_t
{
    tcdEC,    // EN 1995-1-1 without national annex
    tcdEC_DE, // German national annex
    tcdEC_UK, // UK national annex
    tcdEC_FR, // French national annex
    tcdEC_IT, // Italian national annex
    tcdEC_CZ, // Czech national annex
    tcdDIN,   // a further design code without tables of its own
    tcdEC_CH, // Swiss national annex
    tcdEC_AT  // Austrian national annex
};

// Material of a member.
enum TTCM : std::uint8_t
{
    tcmNH,               // solid softwood
    tcmBSH,              // glued laminated timber
    tcmLH,               // hardwood
    tcmStahl,            // steel
    tcmPollmeierBaubuche // beech laminated veneer lumber
};

// Service class.
enum TNKL : std::uint8_t
{
    nkl1,
    nkl2,
    nkl3
};

// Load-duration class; KurzSehrKurz is the combined short-term/instantaneous class of
// the German national annex.
enum TKLED : std::uint8_t
{
    Staendig,
    Lang,
    Mittel,
    Kurz,
    SehrKurz,
    KurzSehrKurz
};

// Kind of action for the partial factors of actions.
enum TTSBW : std::uint8_t
{
    staendig,
    staendig_gunstig,
    veraenderlich,
    aussergewoehnlich
};

// Kind of a member's material in the coarse sense.
enum TBM : std::uint8_t
{
    Timber,
    Steel
};

// Continuous or single support (for k_c,90).
enum TAbstuetzung : std::uint8_t
{
    atKontinuierlich,
    atEinzel
};

// Which minimum spacings in steel plates apply: for a reduced or for the full resistance.
enum TAbstaendeStahl : std::uint8_t
{
    asMinRedTragkraft,
    asMinVolleTragkraft
};

// The 20 load combinations of the on-rafter records.
enum TOnRafterLCType : std::uint8_t
{
    orlcEigengewicht,
    orlcEigengewichtg,
    orlcEigengewichtWinddruck,
    orlcEigengewichtgWinddruck,
    orlcEigengewichtWindsog,
    orlcEigengewichtgWindsog,
    orlcEigengewichtSchnee,
    orlcEigengewichtgSchnee,
    orlcEigengewichtWinddruckSchnee,
    orlcEigengewichtgWinddruckSchnee,
    orlcEigengewichtWindsogSchnee,
    orlcEigengewichtgWindsogSchnee,
    orlcEigengewichtSchneeWinddruck,
    orlcEigengewichtgSchneeWinddruck,
    orlcEigengewichtSchneeWindsog,
    orlcEigengewichtgSchneeWindsog,
    orlcEigengewichtSchneeAgWinddruckPsi1,
    orlcEigengewichtSchneeAgWindsogPsi1,
    orlcEigengewichtSchneeAgWinddruckPsi2,
    orlcEigengewichtSchneeAgWindsogPsi2
};

// Which of two withdrawal rules an on-rafter pull-out proof applies.
enum TPulloutType : std::uint8_t
{
    ptOld,
    ptNew
};

// The six roof sections of the on-rafter modules, and all sections together.
enum TSection6 : std::uint8_t
{
    s6_1,
    s6_2,
    s6_3,
    s6_4,
    s6_5,
    s6_6,
    s6_All
};

enum TAnordnung : std::uint8_t
{
    antOben,
    antUnten
};

enum TAuflager : std::uint8_t
{
    aufZwischen,
    aufEnd
};

enum TFastenerAlignment : std::uint8_t
{
    saGerade,
    saGeneigt,
    saGekreuzt
};

enum TGebaeude : std::uint8_t
{
    gdFlach,
    gdPult,
    gdSattel,
    gdWalm
};

enum TLasteingabe : std::uint8_t
{
    lePLZ,
    leZonen,
    leDirekt,
    leOrt
};

// Per-load-case arrays: [0] load case 1, the permanent action alone; [1] load case 2,
// permanent plus variable action.
using TLC2Double = std::array<double, 2>;
using TLC2String = std::array<QString, 2>;
using TLC2Boolean = std::array<bool, 2>;
// The three k_mod columns of the on-rafter verifications; the third is accidental.
using TLCCDouble = std::array<double, 3>;
// The six load combinations of the on-rafter counter-batten verification.
using TLC6Double = std::array<double, 6>;
// The two regions of a strengthened beam: [0] support region, [1] middle region.
using TSection2Double = std::array<double, 2>;
using TSection2Integer = std::array<std::int32_t, 2>;
using TSection6Double = std::array<double, 6>;
using TSection6Integer = std::array<std::int32_t, 6>;
using TSection6LC = std::array<TOnRafterLCType, 6>;
using TLCCSection6Double = std::array<TSection6Double, 3>;
using TLC6Section6Double = std::array<TSection6Double, 6>;
// Deflection checks: [0] w_inst, [1] w_fin, [2] w_net,fin.
using TDurchbiegungDouble = std::array<double, 3>;
// Failure mode first, then load case.
using TAbscherenHolzLC2Double = std::array<TLC2Double, 6>;
using TAbscherenStahlDuennLC2Double = std::array<TLC2Double, 2>;
using TAbscherenStahlDickLC2Double = std::array<TLC2Double, 3>;
// Parts of a composite beam: [0] part connected by the screws, [1] reference part,
// [2] member whose maximum shear stress is verified.
using TBiegestabDouble = std::array<double, 3>;

// Numbered messages of the design library. A verification or load record lists the
// messages of its last run; the module calculation maps them into its result's
// message list. A record with a message other than a hint never passes.
enum class DesignMessageId : std::uint16_t
{
    // A length, area, spacing, depth, count, stiffness or angle function that a formula
    // divides by, or otherwise needs positive, is zero, negative or not a number; the
    // quantity's symbol is given with the message.
    InvalidDivisor = 1,
    // A design resistance is zero, negative or not a number (e.g. a catalogue value
    // that is missing and reads as 0).
    NoResistance = 2,
    // A utilisation could not be computed (an action that is not a number).
    UtilisationNotANumber = 3,
    // An operation was called with an argument outside its range (e.g. a roof section
    // that is not one of the six, a notch depth h_ef above the member depth); nothing was
    // computed.
    InvalidArgument = 4,
    // The kind of fastener (nail, screw, bolt, dowel) was not given, so neither the
    // embedment strength nor the effective number can be chosen.
    FastenerKindMissing = 5,
    // Hint: the share of the rope effect that the caller gave is not a number, so no rope
    // effect is added (the safe side, as EN 1995-1-1 8.2.2 (2) takes it for an unknown F_ax,Rk).
    RopeEffectShareNotANumber = 6,
    // Hint: an axial force is compressive. Head pull-through and the tensile capacity take its
    // magnitude, though under compression the head carries nothing and the screw may buckle.
    CompressionByMagnitude = 7
};

// Hints say how a value was taken; they never make a verification fail. Every other message
// does.
constexpr bool IsDesignHint(DesignMessageId id)
{
    return id == DesignMessageId::RopeEffectShareNotANumber || id == DesignMessageId::CompressionByMagnitude;
}

// The number under which a module calculation lists a design message in its result's message
// list: ids 1 to 5 follow the load messages as 128 + id (129 to 133); the later ones follow the
// load messages added after them, as 146 + id (152, 153).
constexpr std::int32_t ResultMessageNumber(DesignMessageId id)
{
    const auto n = static_cast<std::int32_t>(id);
    return n <= static_cast<std::int32_t>(DesignMessageId::FastenerKindMissing) ? 128 + n : 146 + n;
}

// Every message id above, for walks over all of them (texts, message tables).
inline constexpr DesignMessageId kAllDesignMessageIds[] = {
    DesignMessageId::InvalidDivisor,        DesignMessageId::NoResistance,
    DesignMessageId::UtilisationNotANumber, DesignMessageId::InvalidArgument,
    DesignMessageId::FastenerKindMissing,   DesignMessageId::RopeEffectShareNotANumber,
    DesignMessageId::CompressionByMagnitude};

struct DesignMessage
{
    DesignMessageId id = DesignMessageId::InvalidDivisor;
    QString symbol; // formula symbol of the quantity concerned; not a language text
    bool operator==(const DesignMessage&) const = default;
};

// The messages of one record; a message is added once.
class DesignMessages
{
public:
    void add(DesignMessageId id, const QString& symbol = QString());
    void append(const DesignMessages& other);
    void clear() { FItems.clear(); }
    bool isEmpty() const { return FItems.isEmpty(); }
    // A message other than a hint (IsDesignHint) is in the list.
    bool hasErrors() const;
    bool contains(DesignMessageId id) const;
    const QList<DesignMessage>& items() const { return FItems; }

private:
    QList<DesignMessage> FItems;
};

// One reported value of a second-generation verification.
struct TWert
{
    double FWert = 0;       // the value, in the unit its result line names
    QString FNorm;          // standard reference (standard, CR LF, clause) or empty
    QString FFormelzeichen; // symbol in the typesetter notation, e.g. "V_{d,S"
    QString FFormel;        // general formula without values
    QString FErgebnis;      // result line: a printf pattern with one placeholder
    QString FIndex;         // inserted into the subscript of a symbol
};

// A reported value per load case; result lines hold two placeholders (LC1, LC2).
struct TWertLC2
{
    TLC2Double FWert{};
    QString FNorm;
    QString FFormelzeichen;
    QString FFormel;
    QString FErgebnis;
    QString FIndex;
};

// Second-generation verification record with one reported utilisation (percent).
struct TNachweisV2
{
    bool FNachweisGefuehrt = false;
    TWert FAuslastung;
    double FMaxAuslastung = 0;
    double FMaxMoeglicheAuslastung = 0; // admissible utilisation in percent, set by the caller
    bool FIsAuslastungOK = false;
    bool FVerweisWithDate = false;
    DesignMessages FMessages;
};

// Second-generation verification record with a utilisation per load case.
struct TNachweisLC2V2
{
    bool FNachweisGefuehrt = false;
    TWertLC2 FAuslastung;
    double FMaxAuslastung = 0;
    double FMaxMoeglicheAuslastung = 0;
    bool FIsAuslastungOK = false;
    bool FVerweisWithDate = false;
    DesignMessages FMessages;
};

// First-generation verification record: utilisation per load case in percent.
struct TNachweis
{
    bool FNachweisGefuehrt = false;
    TLC2Double FAuslastung{};
    double FMaxAuslastung = 0;
    double FMaxMoeglicheAuslastung = 0;
    bool FIsAuslastungOK = false;
    DesignMessages FMessages;
};

// First-generation record with a utilisation per roof section.
struct TNachweisS6
{
    bool FNachweisGefuehrt = false;
    TSection6Double FAuslastung{};
    double FMaxAuslastung = 0;
    double FMaxMoeglicheAuslastung = 0;
    bool FIsAuslastungOK = false;
    DesignMessages FMessages;
};

// Base of the on-rafter proof records of the second on-rafter family.
struct TOnRafterProof
{
    bool FNachweisGefuehrt = false;
};

// Standard part of the reference texts of a design code; empty for tcdDIN and for
// ordinals outside the enumeration.
QString StandardText(TTCD tcd);

// The standard text of EN 1995-1-1 with its amendment, as every fixed clause reference
// of the library starts.
QString StandardTextEC();

// A reference text: standard part, CR LF, clause part. Without date the standard part
// loses its last 10 characters (the final date in parentheses with its leading blank).
// An empty standard part gives an empty text.
QString BuildVerweis(const QString& standard, const QString& clause, bool withDate = true);

// "EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)" CR LF clause.
QString VerweisEC(const QString& clause);

namespace detail {

// A text given as a template argument, such as the clause "6.1.7 (2)", so that a text built from it
// exists once in the program.
template <std::size_t N> struct TextLiteral
{
    char chars[N]{};

    consteval TextLiteral(const char (&aText)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = aText[i];
    }
    QString toString() const { return QString::fromUtf8(chars, qsizetype(N - 1)); }
};

} // namespace detail

// The reference texts of a fixed clause, built on first use and shared: the verifications of a design
// hand out copies of one text, and a copy allocates nothing. A function-local static builds each text
// once, also when designs run on several threads; a copy may then be read on any thread.

// VerweisEC(clause).
template <detail::TextLiteral Clause> const QString& VerweisEC()
{
    static const QString text = VerweisEC(Clause.toString());
    return text;
}

// BuildVerweis(StandardText(Code), clause, withDate).
template <TTCD Code, detail::TextLiteral Clause> const QString& Verweis(bool withDate)
{
    static const std::array<QString, 2> texts{BuildVerweis(StandardText(Code), Clause.toString(), false),
                                              BuildVerweis(StandardText(Code), Clause.toString(), true)};
    return texts[withDate ? 1 : 0];
}

// BuildVerweis(standard, clause, withDate) of a fixed standard text.
template <detail::TextLiteral Standard, detail::TextLiteral Clause> const QString& VerweisOf(bool withDate)
{
    static const std::array<QString, 2> texts{BuildVerweis(Standard.toString(), Clause.toString(), false),
                                              BuildVerweis(Standard.toString(), Clause.toString(), true)};
    return texts[withDate ? 1 : 0];
}

// Sets aText to the parts one after another (a formula text with the symbols of its record). A text that
// holds them already stays as it is, and a text composed before on the same thread is shared, so the
// verifications of a design allocate nothing for their formula texts once each has been built.
void SetText(QString& aText, std::initializer_list<QStringView> aParts);

// Utilisation in percent of an action on a resistance. A resistance that is zero,
// negative, infinite or not a number cannot carry anything: the utilisation is
// infinite, so the verification fails.
double Auslastung(double action, double resistance);

// Largest element, where a value that is not a number wins (so it cannot hide).
double MaxAuslastung(const double* values, int count);

// The verdict: passes only when the utilisation is a number not greater than the
// admissible utilisation (equality passes) and no message but a hint was raised.
bool IsAuslastungOK(double maxAuslastung, double maxMoeglicheAuslastung, const DesignMessages& messages);

// Writes FMaxAuslastung and FIsAuslastungOK of a record from its FAuslastung, and adds
// a message for a utilisation that is not a number or infinite.
void ApplyVerdict(TNachweis& nachweis);
// The same for records that keep their own utilisation fields.
void ApplyVerdict(const double* values, int count, double maxMoeglicheAuslastung, DesignMessages& messages,
                  double& maxAuslastung, bool& isAuslastungOK);
void ApplyVerdict(TNachweisS6& nachweis);
void ApplyVerdict(TNachweisV2& nachweis);
void ApplyVerdict(TNachweisLC2V2& nachweis);

// Equality of two values within the extended tolerance of the library:
// |a - b| <= max(min(|a|, |b|) * 1e-16, 1e-16). The double tolerance is cad::SameValue.
bool SameValueExtended(long double a, long double b);

// True when a divisor taken from input is usable: a positive, finite number. Inline, with
// the checks below: the verifications call them hundreds of times per set.
inline bool IsUsableDivisor(double value)
{
    return value > 0 && value <= std::numeric_limits<double>::max();
}

// Adds the InvalidDivisor message of CheckDivisor and returns false.
bool RefuseDivisor(const QString& symbol, DesignMessages& messages);

// Checks a divisor from input; adds an InvalidDivisor message with the symbol when it
// is not usable. Returns whether it is usable.
inline bool CheckDivisor(double value, const QString& symbol, DesignMessages& messages)
{
    return IsUsableDivisor(value) || RefuseDivisor(symbol, messages);
}

// Checks the depth h_ef of a member at a notch against its full depth h (EN 1995-1-1 6.5.2):
// a notch leaves at most the full depth; a greater h_ef is an input error and adds an
// InvalidArgument message for h_ef. A depth that is not a positive number is the business of
// CheckDivisor; this check only compares two usable depths. Returns whether h_ef <= h.
bool CheckNotchDepth(double h_ef, double h, DesignMessages& messages);

} // namespace engineering
