#include "framework/editor/Fonts.h"

#include <map>

namespace kivo::fonts
{
namespace
{
/** Each face is parsed once, and released while JUCE still runs. */
struct TypefaceCache final : juce::DeletedAtShutdown
{
    ~TypefaceCache() override { clearSingletonInstance(); }

    std::map<const char*, juce::Typeface::Ptr> typefaces;

    JUCE_DECLARE_SINGLETON(TypefaceCache, false)
};

JUCE_IMPLEMENT_SINGLETON(TypefaceCache)
} // namespace

juce::Font embedded(const Face& face, float height)
{
    auto& typeface = TypefaceCache::getInstance()->typefaces[face.data];
    if (typeface == nullptr)
        typeface = juce::Typeface::createSystemTypefaceFor(face.data, static_cast<size_t>(face.size));

#if JUCE_WINDOWS
    // Windows reads a taller line from some faces, which would shrink their letters.
    return juce::Font(typeface).withPointHeight(height / face.lineHeightInEm);
#else
    return juce::Font(typeface).withHeight(height);
#endif
}
} // namespace kivo::fonts
