// Hosts a component in a window with a make-believe peer, so that JUCE's own event and repaint
// code runs without a display. Input enters through the peer with times from an artificial clock,
// while repaint requests gather in the owner's damage list until getScreen paints them into a kept
// image. The macro must precede the include, as it makes JUCE's header bring in the X types used
// below.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include "tests/support/OffscreenWindow.h"

namespace kivo::test
{
namespace
{
// JUCE keeps one mouse for the whole process, so its position and its clock outlive each window.
juce::Point<int> pointer;
// Only moves forward: each event adds 1 and pause leaps ahead.
juce::int64 clockMs = 0;

/** JUCE asks the system where the pointer is whenever a component wonders if it is hovered. */
void standInForTheSystemPointer()
{
#if JUCE_LINUX
    juce::XWindowSystem::getInstance(); // It loads the functions that are replaced here.
    auto& x11 = *juce::X11Symbols::getInstance();
    x11.xDefineCursor = [](::Display*, ::Window, Cursor) { return 0; };
    x11.xQueryPointer = [](::Display*, ::Window, ::Window*, ::Window*, int* x, int* y, int*, int*, unsigned*)
    {
        *x = pointer.x;
        *y = pointer.y;
        // In Xlib, true means that the pointer is on the window's screen. Only the root
        // coordinates are filled in.
        return 1;
    };
#endif
}

/** Under X, JUCE insists on a handle when it sets the cursor, though it never gets as far as using it. */
void* standInForANativeHandle()
{
#if JUCE_LINUX
    // Any address but null will do, and this one lives as long as the process.
    return &pointer;
#else
    return nullptr;
#endif
}
} // namespace

class OffscreenWindow::Peer final : public juce::ComponentPeer
{
public:
    Peer(OffscreenWindow& owner, int flags) : ComponentPeer(owner, flags), window(owner) {}

    void repaint(const juce::Rectangle<int>& area) override { window.damage.add(area); }
    juce::Rectangle<int> getBounds() const override { return window.getLocalBounds(); }
    bool contains(juce::Point<int> position, bool) const override { return getBounds().contains(position); }
    // The window sits at the screen's origin, so both coordinate systems are the same. That is why
    // a position in the window can also serve as the system pointer.
    juce::Point<float> localToGlobal(juce::Point<float> position) override { return position; }
    juce::Point<float> globalToLocal(juce::Point<float> position) override { return position; }
    // JUCE gives a component keyboard focus only if its peer has it.
    bool isFocused() const override { return true; }

    void* getNativeHandle() const override { return standInForANativeHandle(); }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop(bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }

    void setVisible(bool) override {}
    void setTitle(const juce::String&) override {}
    void setBounds(const juce::Rectangle<int>&, bool) override {}
    void setMinimised(bool) override {}
    void setFullScreen(bool) override {}
    void setIcon(const juce::Image&) override {}
    void setAlpha(float) override {}
    void toFront(bool) override {}
    void toBehind(ComponentPeer*) override {}
    void grabFocus() override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired(juce::Point<int>, juce::TextInputTarget&) override {}

private:
    OffscreenWindow& window;
};

OffscreenWindow::OffscreenWindow(juce::Component& child)
{
    standInForTheSystemPointer();
    addAndMakeVisible(child);
    setSize(child.getWidth(), child.getHeight());
    addToDesktop(0);
    setVisible(true);
    // The mouse is shared, so a first click here could otherwise join the last one in an earlier
    // window.
    pause();
}

OffscreenWindow::~OffscreenWindow()
{
    // The child belongs to the caller and is only detached. The pointer then leaves with no button
    // held, while there is still a peer to send that through.
    removeAllChildren();
    sendMouse({-1.0f, -1.0f}, {});
    removeFromDesktop();
}

juce::ComponentPeer* OffscreenWindow::createNewPeer(int styleFlags, void*)
{
    return new Peer(*this, styleFlags);
}

void OffscreenWindow::sendMouse(juce::Point<float> position, juce::ModifierKeys held)
{
    using Source = juce::MouseInputSource;

    // Set before the event, because its handlers may ask for the pointer or the current keys.
    pointer = position.roundToInt();
    juce::ModifierKeys::currentModifiers = held;
    getPeer()->handleMouseEvent(Source::mouse, position, held, Source::defaultPressure, Source::defaultOrientation,
                                ++clockMs);
}

void OffscreenWindow::sendWheel(juce::Point<float> position, float deltaY, juce::ModifierKeys held)
{
    sendMouse(position, held);
    getPeer()->handleMouseWheel(juce::MouseInputSource::mouse, position, ++clockMs,
                                {0.0f, deltaY, false, false, false});
}

void OffscreenWindow::pause()
{
    // Starting from the later of the two clocks keeps pauses apart even when real time has hardly
    // moved: two in a row are still 10 s apart.
    clockMs = std::max(clockMs, juce::Time::currentTimeMillis()) + 10'000;
}

juce::Image OffscreenWindow::getScreen()
{
    if (screen.getBounds() != getLocalBounds())
    {
        screen = juce::Image(juce::Image::RGB, getWidth(), getHeight(), true, juce::SoftwareImageType());
        damage = getLocalBounds();
    }

    juce::Graphics g(screen);
    // The list is emptied before painting, so repaints requested meanwhile are kept for the next
    // call. With no damage nothing is painted.
    if (g.reduceClipRegion(std::exchange(damage, {}))) paintEntireComponent(g, true);
    // Images share their pixels, so without a copy later painting would alter a picture already
    // handed out.
    return screen.createCopy();
}
} // namespace kivo::test
