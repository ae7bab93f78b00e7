#include "framework/editor/Fonts.h"

#include <gtest/gtest.h>

namespace kivo::test
{
namespace
{
/** A system may quietly take another face for an embedded one, or read another size from it. The boxes are
    those of the ink on Linux, where the editors were laid out. */
TEST(Fonts, DrawTheSameLettersInTheSamePlaceOnEverySystem)
{
    const std::pair<juce::Font, juce::Rectangle<float>> faces[] = {
        {fonts::geometric(100.0f), {5.7f, 53.0f, 270.2f, 74.3f}},
        {fonts::rounded(100.0f), {6.6f, 73.2f, 214.2f, 57.6f}},
        {fonts::label(100.0f), {6.6f, 69.1f, 244.5f, 61.9f}},
        {fonts::segments(100.0f), {9.9f, 50.0f, 388.2f, 100.0f}},
    };
    for (const auto& [font, expected] : faces)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText(font, "HE108", 0.0f, 0.0f, 1000.0f, 200.0f, juce::Justification::centredLeft, 1);
        juce::Path outline;
        glyphs.createPath(outline);

        const auto ink = outline.getBounds();
        SCOPED_TRACE(font.getTypefaceName() + " covers " + ink.toString());
        EXPECT_NEAR(ink.getY(), expected.getY(), 0.5f);
        EXPECT_NEAR(ink.getHeight(), expected.getHeight(), 0.5f);
        EXPECT_NEAR(ink.getWidth(), expected.getWidth(), 1.0f);
    }
}
} // namespace
} // namespace kivo::test
