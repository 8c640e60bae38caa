// The default design of every module calculation over the shipped catalogue, by name, for the
// benchmarks that need a design without knowing its classes (the first design of a fresh process).
#pragma once

#include <memory>
#include <string_view>

namespace calculation {
struct Catalogue;
}

namespace bench {

// The names of the designs, in the order the benchmarks list them.
inline constexpr std::string_view cModuleDesigns[] = {
    "OnRafterScrew",      "OnRafterNail",         "Facade",    "ConnectionScrew", "ConnectionNail",
    "NotchReinforcement", "SupportReinforcement", "BeamJoint", "Strengthening"};

// One module's default position with its calculation, as the module's form holds them.
class ModuleDesign
{
public:
    virtual ~ModuleDesign() = default;
    // Creates the results from the catalogue, as opening the module does.
    virtual void InitResults() = 0;
    // One full design: the calculation on every result and the choice.
    virtual void Design() = 0;
};

// Null for a name that is not in cModuleDesigns.
std::unique_ptr<ModuleDesign> MakeModuleDesign(std::string_view aName,
                                               const calculation::Catalogue& aCatalogue);

} // namespace bench
