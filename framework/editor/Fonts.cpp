/*
 * Makes JUCE fonts from embedded font data. The address of the data is the key to a cache, so a
 * face is loaded at the first request and later calls only set the height.
 */
#include "framework/editor/Fonts.h"

#include "framework/editor/RemeasuredTypeface.h"

#include <map>

namespace kivo::fonts
{
namespace
{
/** Each face is parsed once, and released while JUCE still runs. */
struct TypefaceCache final : juce::DeletedAtShutdown
{
    // Resets the singleton's static pointer, which would otherwise still point at the deleted
    // cache.
    ~TypefaceCache() override { clearSingletonInstance(); }

    std::map<const char*, juce::Typeface::Ptr> typefaces;

    JUCE_DECLARE_SINGLETON(TypefaceCache, false)
};

JUCE_IMPLEMENT_SINGLETON(TypefaceCache)

juce::Typeface::Ptr load(const Face& face)
{
    auto typeface = juce::Typeface::createSystemTypefaceFor(face.data, static_cast<size_t>(face.size));
#if JUCE_WINDOWS
    typeface = new RemeasuredTypeface(typeface, face.ascentInEm, face.descentInEm);
#endif
    return typeface;
}
} // namespace

juce::Font embedded(const Face& face, float height)
{
    // For a new face the map inserts a null pointer, and the reference lets the next line fill
    // that entry in place.
    auto& typeface = TypefaceCache::getInstance()->typefaces[face.data];
    if (typeface == nullptr) typeface = load(face);
    return juce::Font(typeface).withHeight(height);
}
} // namespace kivo::fonts
