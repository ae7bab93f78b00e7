/*
 * Draws numbered strips of frames and reads back pixels to see which frame appeared and how
 * cleanly. The colours come from one function, so the drawing tests and the meter test can tell a
 * frame by its pixels. Further tests cover a thin line at half size, decoding of the project's own
 * pictures compared with JUCE, and the step from a level to a frame.
 */
#include "framework/controls/Filmstrip.h"

#include "framework/meters/MeterSprite.h"
#include "tests/support/EditorRig.h"
#include "tests/support/Products.h"

#include <gtest/gtest.h>

namespace kivo
{
namespace
{
constexpr int frameCount = 200, side = 100;

// Red carries the frame number, which fits a byte up to 199. Neighbours differ by just one there,
// so green flips between them to expose a wrong or blended frame.
juce::Colour colourOf(int frame)
{
    return juce::Colour(static_cast<juce::uint8>(frame), frame % 2 == 0 ? 255 : 0, 0);
}

/** 40,000 pixels long, with neighbouring frames in very different colours. */
Filmstrip numberedStrip(Filmstrip::Direction direction)
{
    const bool vertical = direction == Filmstrip::Direction::vertical;
    // A frame is 200 pixels wide and high for 100 points, and one step moves by a whole frame
    // along the strip.
    const juce::Point<int> step(vertical ? 0 : 2 * side, vertical ? 2 * side : 0);
    const juce::Rectangle<int> first(2 * side, 2 * side);
    const auto last = first + step * (frameCount - 1);

    juce::Image image(juce::Image::ARGB, last.getRight(), last.getBottom(), true);
    for (int frame = 0; frame < frameCount; ++frame)
        image.clear(first + step * frame, colourOf(frame));
    return {image, direction};
}

juce::Image draw(const Filmstrip& strip, int frame, float scale)
{
    const int pixels = juce::roundToInt(side * scale);
    juce::Image screen(juce::Image::ARGB, pixels, pixels, true);
    juce::Graphics g(screen);
    // The strip is asked to draw in points, and the transform turns them into pixels: 100 points
    // at 1.37 fill 137 pixels.
    g.addTransform(juce::AffineTransform::scale(scale));
    strip.drawFrame(g, frame, {side, side});
    return screen;
}
} // namespace

TEST(Filmstrip, FillsItsAreaWithOneFrameOfALongStripAtAnyScale)
{
    for (const auto direction : {Filmstrip::Direction::vertical, Filmstrip::Direction::horizontal})
    {
        const auto strip = numberedStrip(direction);
        // Numbers outside the strip show its first or last frame. Multiplying 1 << 30 by the frame
        // size would overflow an int, so it must be limited first.
        for (const auto& [asked, shown] : {std::pair{0, 0}, {171, 171}, {199, 199}, {-5, 0}, {1 << 30, 199}})
            for (const float scale : {1.0f, 1.37f, 2.0f, 3.0f})
            {
                const auto screen = draw(strip, asked, scale);
                SCOPED_TRACE(testing::Message() << "frame " << asked << " at scale " << scale);
                // Opposite corners prove that the frame reaches the edges; the alpha test catches
                // borders that fade out.
                for (const int corner : {0, screen.getWidth() - 1})
                {
                    const auto pixel = screen.getPixelAt(corner, corner);
                    EXPECT_NEAR(pixel.getRed(), shown, 1);
                    EXPECT_NEAR(pixel.getGreen(), colourOf(shown).getGreen(), 1);
                    EXPECT_GT(pixel.getAlpha(), 250);
                }
            }
    }
}

TEST(Filmstrip, KeepsALineOfOnePointSharp)
{
    juce::Image image(juce::Image::ARGB, 2 * side, 2 * side, true);
    // Two pixels starting at 20 make one point at 10, so after halving column 10 must be solid and
    // both neighbours empty.
    image.clear({20, 0, 2, 2 * side}, juce::Colours::white);

    const auto screen = draw(image, 0, 1.0f);
    EXPECT_EQ(screen.getPixelAt(9, 50).getAlpha(), 0);
    EXPECT_EQ(screen.getPixelAt(10, 50).getAlpha(), 255);
    EXPECT_EQ(screen.getPixelAt(11, 50).getAlpha(), 0);
}

TEST(Filmstrip, DecodesPicturesAsJuceDoes)
{
    const auto files = test::projectFile("resources").findChildFiles(juce::File::findFiles, true, "*.png");
    // Without a picture the loop would pass without testing anything.
    ASSERT_FALSE(files.isEmpty());

    for (const auto& file : files)
    {
        if (file.getSize() > 150000) continue; // The long strips only take longer.

        juce::MemoryBlock png;
        ASSERT_TRUE(file.loadFileAsData(png));
        EXPECT_TRUE(test::looksSame(Filmstrip(png.getData(), static_cast<int>(png.getSize())).getImage(),
                                    juce::ImageFileFormat::loadFrom(file)))
            << file.getFileName();
        juce::ImageCache::releaseUnusedImages(); // The cache goes by address, and the next file may land on this one.
    }
}

TEST(MeterSprite, RoundsItsLevelDownAndHoldsItWithinTheStrip)
{
    struct Source final : Aurvex::LevelSource
    {
        // Only index 1 carries the level, so a meter that reads another index stays at frame 0.
        float getLevel(int meterIndex) const override { return meterIndex == 1 ? level : 0.0f; }
        float level = 0.0f;
    } source;

    MeterSprite meter(source, numberedStrip(Filmstrip::Direction::horizontal), 1);
    meter.setSize(side, side);

    // The level is scaled by the last frame number and cut: 0.5 * 199 = 99.5 shows 99, and 0.999
    // shows 198. Infinity ends at the last frame and NaN at the first.
    for (const auto& [level, frame] :
         {std::pair{0.5f, 99}, {0.999f, 198}, {1.0f, 199}, {-1.0f, 0}, {INFINITY, 199}, {NAN, 0}})
    {
        source.level = level;
        meter.refreshFromSource();
        EXPECT_EQ(meter.createComponentSnapshot(meter.getLocalBounds()).getPixelAt(50, 50).getARGB(),
                  colourOf(frame).getARGB())
            << level;
    }
}
} // namespace kivo
