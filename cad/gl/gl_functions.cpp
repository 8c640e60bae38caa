// The context bookkeeping shared by both forms of GLFunctions.
#include "cad/gl/gl_functions.h"

#include <atomic>

namespace cad {

std::uint64_t GLContextResources::nextSerial()
{
    // One counter for every GLContextResources, so each object, the replacements made by
    // contextLost included, gets a serial larger than any before it; the first is 1.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void GLContextResources::queueListDeletion(GLuint name, GLsizei range)
{
    // Name 0 or a range of 0 or less queues nothing.
    if (name != 0 && range > 0)
        FPendingLists.emplace_back(name, range);
}

void GLContextResources::queueTextureDeletion(GLuint name)
{
    if (name != 0)
        FPendingTextures.push_back(name);
}

void GLContextResources::queueQueryDeletion(GLuint name)
{
    if (name != 0)
        FPendingQueries.push_back(name);
}

GLFunctions::GLFunctions() : FResources(std::make_shared<GLContextResources>()) {}

GLFunctions::~GLFunctions() = default;

void GLFunctions::contextLost()
{
    // The old queues go with the old object, so names released in the lost context are never
    // passed to a delete call.
    FResources = std::make_shared<GLContextResources>();
}

void GLFunctions::collectGarbage()
{
    // Take the lists first: a deletion must not see its own queue change.
    auto lists = std::move(FResources->FPendingLists);
    auto textures = std::move(FResources->FPendingTextures);
    auto queries = std::move(FResources->FPendingQueries);
    // A moved-from vector is only valid, not surely empty; clearing makes the queues empty before
    // the deletions run.
    FResources->FPendingLists.clear();
    FResources->FPendingTextures.clear();
    FResources->FPendingQueries.clear();
    for (const auto& [name, range] : lists)
        glDeleteLists(name, range);
    if (!textures.empty())
        glDeleteTextures(GLsizei(textures.size()), textures.data());
    if (!queries.empty())
        glDeleteQueries(GLsizei(queries.size()), queries.data());
}

} // namespace cad
