#include "window/common/tone_player.h"

#include "storage/tone_setting.h"
#include "window/common/qt_text.h"
#include "window/common/window_texts.h"

#include <QCheckBox>

namespace velmora {

TonePlayer::TonePlayer(QObject* parent) : QObject(parent), on_(tonesWanted()) {
}

TonePlayer::~TonePlayer() = default;

void TonePlayer::setOn(bool on) {
    if (on == on_) {
        return;
    }
    on_ = on;
    keepTonesWanted(on);
}

void TonePlayer::play(const tones::Samples& samples) {
    if (!on_ || samples.empty()) {
        return;
    }
    if (!output_) {
        output_ = std::make_unique<ToneOutput>();
    }
    output_->play(samples);
    emit played(samples);
}

QCheckBox* makeSoundSwitch(QWidget* parent, TonePlayer& player, const char* objectName) {
    auto* soundSwitch = new QCheckBox(translated(SoundCaption), parent);
    soundSwitch->setObjectName(QLatin1String(objectName));
    soundSwitch->setChecked(player.isOn());
    QObject::connect(soundSwitch, &QCheckBox::toggled, &player, &TonePlayer::setOn);
    return soundSwitch;
}

} // namespace velmora
