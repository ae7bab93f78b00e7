#include "framework/editor/Fonts.h"

#include <gtest/gtest.h>

namespace kivo::test
{
namespace
{
/** A system may quietly take another face for an embedded one, or read another size from it. */
TEST(Fonts, DrawTheSameLettersInTheSamePlaceOnEverySystem)
{
    const std::pair<juce::Font, juce::Rectangle<float>> faces[] = {
        {fonts::geometric(100.0f), {}},
        {fonts::rounded(100.0f), {}},
        {fonts::label(100.0f), {}},
        {fonts::sevenSegment(100.0f), {}},
    };
    for (const auto& [font, expected] : faces)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText(font, "HE108", 0.0f, 0.0f, 1000.0f, 200.0f, juce::Justification::centredLeft, 1);
        juce::Path outline;
        glyphs.createPath(outline);

        const auto ink = outline.getBounds();
        SCOPED_TRACE(font.getTypefaceName() + " covers " + ink.toString());
        EXPECT_NEAR(ink.getY(), expected.getY(), 2.0f);
        EXPECT_NEAR(ink.getHeight(), expected.getHeight(), 1.0f);
        EXPECT_NEAR(ink.getWidth(), expected.getWidth(), 3.0f);
    }
}
} // namespace
} // namespace kivo::test
