/*
 * Holds the fixed list of daily reminder texts and draws one at random from it. pushMessages
 * builds the table once, on first use, and hands out a reference to it; randomPushMessage reads
 * that same table and returns a copy of one entry.
 */
#include "reminders/PushMessage.h"

#include <QRandomGenerator>

namespace gurnbox {

const std::array<PushMessage, 30>& pushMessages()
{
    // A function-local static is built once on the first call, with initialisation that C++ makes
    // thread-safe, and lives until the program ends, so the returned reference stays valid. The 30
    // in the type must match the number of entries, since fewer would leave empty texts at the
    // end. The last entry repeats the first, so that text has 2 chances in 30.
    static const std::array<PushMessage, 30> table{{
        {"😂 Create Hilarious Photos! 📸", "Transform your face with amazing effects and mutations!"},
        {"😆 Make Your Friends Laugh! 🤣", "Try hilarious face mutations and share the fun!"},
        {"🐶 Funny Pet Photos! 🐱", "Use your pets’ pictures and add outrageous effects!"},
        {"🌟 Celebrity Makeover! 🤳", "Import celebrity photos and transform their faces!"},
        {"😂 Unleash Your Creativity! 🎨", "Take or import photos and create hilarious works of art!"},
        {"😂 Make Funny Faces! 📸", "Create outrageous photos and share the laughs!"},
        {"😆 Try It with Friends! 🤳", "Use your friends' photos and add amazing effects!"},
        {"📸 Sideways Fun! 🤪", "Turn your head sideways and create hilarious photos!"},
        {"😂 Upside Down Pics! 🤣", "Take photos upside down and add funny effects!"},
        {"🤣 Close-Up Fun! 📸", "Get close to the camera and transform your face!"},
        {"😆 Far Away Fun! 📷", "Take photos from a distance and add amazing effects!"},
        {"🌟 Play with Lighting! 💡", "Try different lighting and create funny photos!"},
        {"🐶 Pet Face Fun! 🐱", "Use your pet’s pictures and make them hilarious!"},
        {"📸 Hilarious Selfies! 😂", "Take funny selfies and add amazing mutations!"},
        {"🤳 Share the Laughs! 😆", "Create and share hilarious photos with friends!"},
        {"😆 Turn Heads! 🤪", "Create hilarious photos with head-turning effects!"},
        {"😂 Funny Faces Guaranteed! 🤣", "Try unique face mutations and effects today!"},
        {"😂 Hilarious Mutations! 😆", "Try new face transformations and laugh out loud!"},
        {"📸 Try Different Angles! 🤪", "Take photos from various angles and add effects!"},
        {"🦷 Show Your Teeth! 😂", "Highlight your teeth with hilarious face effects!"},
        {"🌟 Light Up the Fun! 💡", "Use different lighting to create funny photos!"},
        {"😂 Gurn Moments Await! 🤣", "Transform your face with our funniest effects yet!"},
        {"🐱 Funny Pet Makeovers! 🐶", "Add hilarious mutations to your pet's photos!"},
        {"📸 Capture the Fun! 🤣", "Take new photos and apply unique face effects!"},
        {"😂 Mutate Your Selfies! 📷", "Create and share hilarious selfies with amazing effects!"},
        {"😝 Tongue Out Fun! 😂", "Take a photo with your tongue out and add crazy effects!"},
        {"📷 Transform Any Photo! 😆", "Import photos and create hilarious transformations!"},
        {"😂 Instant Laughter! 📸", "Create funny photos in seconds with amazing effects!"},
        {"😝 Hilarious Selfies! 😂", "Take new selfies and add amazing face mutations!"},
        {"😂 Create Hilarious Photos! 📸", "Transform your face with amazing effects and mutations!"},
    }};
    return table;
}

PushMessage randomPushMessage()
{
    const auto& table = pushMessages();
    // bounded(n) yields an integer in [0, n), here 0 to 29, so every index is in range. For
    // example, a draw of 29 returns the repeated first text. global() is the shared, seeded
    // generator, so successive runs differ.
    return table[QRandomGenerator::global()->bounded(int(table.size()))];
}

} // namespace gurnbox
