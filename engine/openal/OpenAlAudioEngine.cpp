/*
 * Plays effects and music through OpenAL while the base class keeps its record of the calls. An
 * effect goes from file name to a cached buffer and then to a source from a pool, which gets the
 * source back when the effect is stopped or found ended. Music has one source of its own, and
 * update() must run regularly to refill its queue. Pauses by the game and by the output are noted
 * separately, so resuming one skips the sources noted under the other. With a loopback device,
 * update() also renders the mix and hands it to the sink.
 */
#include "engine/openal/OpenAlAudioEngine.h"

#include "engine/base/Log.h"

#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The music's source is not counted here. An effect that finds all of these busy is not heard, and
// a warning is logged.
constexpr std::size_t kMaxEffectSources = 32;
// Frames in each of the music's queued buffers: 0.37 s at 44.1 kHz, four of them queued.
constexpr std::size_t kMusicPieceFrames = 16384;
const char* const kTag = "audio";

ALenum formatOf(const SoundStream& stream) {
    return stream.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

void setPan(ALuint source, float pan) {
    // A mono sound is placed on a half circle in front of the listener: -1 left, 1 right.
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Relative to the listener, so the pan holds wherever the listener is, and with no rolloff the
    // distance changes no gain. The point stays one unit away: pan 0.6 gives (0.6, 0, -0.8) and
    // pan 0 gives (0, 0, -1). The clamp above keeps the square root's argument from going
    // negative.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    alSource3f(source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
}

ALenum stateOf(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// On failure the context is destroyed here, but the device stays the caller's to close.
ALCcontext* makeCurrentContext(ALCdevice* device, const ALCint* attributes, std::string& whyNot) {
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        whyNot = "cannot create an OpenAL context";
        if (context)
            alcDestroyContext(context);
        return nullptr;
    }
    return context;
}

} // namespace

// Takes over the device and the context. The context must be current already, because the al calls
// here act on the current one.
OpenAlAudioEngine::OpenAlAudioEngine(ALCdevice* device, ALCcontext* context)
    : _device(device), _context(context) {
    alGenSources(1, &_music.source);
    alGenBuffers(static_cast<ALsizei>(kMusicBuffers), _music.buffers.data());
    setPan(_music.source, 0.0f);
}

std::unique_ptr<OpenAlAudioEngine> OpenAlAudioEngine::open(std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        whyNot = "OpenAL cannot open the default sound device";
        return nullptr;
    }
    ALCcontext* context = makeCurrentContext(device, nullptr, whyNot);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlAudioEngine>(new OpenAlAudioEngine(device, context));
}

std::unique_ptr<OpenAlAudioEngine> OpenAlAudioEngine::openLoopback(int sampleRate, MixSink sink,
                                                                   std::string& whyNot) {
    // Asked with no device, since this decides whether a loopback device can be opened at all.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        whyNot = "OpenAL has no loopback device (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto openDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = openDevice && render ? openDevice(nullptr) : nullptr;
    if (!device) {
        whyNot = "OpenAL cannot open its loopback device";
        return nullptr;
    }
    // Float samples: OpenAL dithers integer output, and silence must stay exactly 0.
    const ALCint attributes[] = {ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,      ALC_FREQUENCY,  sampleRate,
                                 ALC_HRTF_SOFT,        ALC_FALSE,      0};
    ALCcontext* context = makeCurrentContext(device, attributes, whyNot);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioEngine> engine(new OpenAlAudioEngine(device, context));
    // A set _render is what makes update() render; an engine from open() leaves it null.
    engine->_render = render;
    engine->_sink = std::move(sink);
    engine->_sampleRate = sampleRate;
    return engine;
}

// The order matters. Voices are released first, which moves their sources into the idle list, so
// deleting that list covers them too. Buffers go after the sources, because OpenAL refuses to
// delete a buffer that a source still uses. The context is made not current before it is
// destroyed, and the device is closed last.
OpenAlAudioEngine::~OpenAlAudioEngine() {
    haltMusic();
    for (const auto& [id, voice] : _effects)
        releaseVoice(voice);
    _effects.clear();
    alDeleteSources(static_cast<ALsizei>(_idleSources.size()), _idleSources.data());
    alDeleteSources(1, &_music.source);
    alDeleteBuffers(static_cast<ALsizei>(kMusicBuffers), _music.buffers.data());
    for (const auto& [path, buffer] : _buffers)
        if (buffer)
            alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

// Effects -------------------------------------------------------------------------------------------

ALuint OpenAlAudioEngine::bufferFor(const std::string& file) {
    std::string path = _files.resolve(file);
    if (path.empty())
        return 0;
    // The entry is made with 0 before decoding, so a sound that fails to open or load keeps 0 and
    // is not tried again. Keying by resolved path lets two names of one file share a buffer.
    auto [it, fresh] = _buffers.emplace(path, 0);
    if (!fresh)
        return it->second;
    std::unique_ptr<SoundStream> stream = _files.open(path);
    if (!stream)
        return 0;
    std::vector<std::int16_t> samples = readToEnd(*stream);
    // Clears an older error, so that the check below speaks only of this load.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The size is in bytes over all channels: one second of stereo at 44100 Hz is 88200 samples,
    // or 176400 bytes. OpenAL copies them, so the vector may go afterwards.
    alBufferData(buffer, formatOf(*stream), samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), stream->sampleRate());
    if (ALenum error = alGetError(); error != AL_NO_ERROR) {
        Log::warning(kTag, "cannot load sound \"" + path + "\" into OpenAL: " + alGetString(error));
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    it->second = buffer;
    return buffer;
}

// Leaves the entry in _effects for the caller to erase, since callers may be looping over that
// map.
void OpenAlAudioEngine::releaseVoice(const Voice& voice) {
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    _idleSources.push_back(voice.source);
    // Otherwise resumeOutput() could start this source again after it was given to another effect.
    std::erase(_heldByOutput, voice.source);
}

// Only a stopped source is taken back; a paused effect keeps its own. This runs when the pool is
// empty, so ended effects can stay in _effects until then.
void OpenAlAudioEngine::reclaimEndedEffects() {
    std::erase_if(_effects, [this](const auto& entry) {
        if (stateOf(entry.second.source) != AL_STOPPED)
            return false;
        releaseVoice(entry.second);
        return true;
    });
}

// Tries an idle source, then one whose effect has ended, then a new one up to the limit. Gives 0
// when none of these works.
ALuint OpenAlAudioEngine::takeSource(const std::string& file) {
    if (_idleSources.empty())
        reclaimEndedEffects();
    if (_idleSources.empty() && _sourceCount < kMaxEffectSources) {
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // A source OpenAL would not create is not counted, so a later call may try again.
        if (alGetError() == AL_NO_ERROR) {
            ++_sourceCount;
            _idleSources.push_back(source);
        }
    }
    if (_idleSources.empty()) {
        Log::warning(kTag, "no free voice for \"" + file + "\"");
        return 0;
    }
    ALuint source = _idleSources.back();
    _idleSources.pop_back();
    return source;
}

void OpenAlAudioEngine::preloadEffect(const std::string& file) {
    bufferFor(file);
    RecordingAudioEngine::preloadEffect(file);
}

unsigned int OpenAlAudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                           float gain) {
    // The base hands out the id before anything can fail. A sound that cannot play still gets one,
    // but has no entry in _effects.
    unsigned int id = RecordingAudioEngine::playEffect(file, loop, pitch, pan, gain);
    ALuint buffer = bufferFor(file);
    if (!buffer)
        return id;
    ALuint source = takeSource(file);
    if (!source)
        return id;
    Voice voice{source, std::clamp(gain, 0.0f, 1.0f), false};
    // A pooled source keeps the settings of its last effect, so buffer, looping, pitch, gain and
    // pan are all set anew.
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // OpenAL takes any pitch above 0; past an octave either way a tool's sound is no longer itself.
    alSourcef(source, AL_PITCH, std::isfinite(pitch) ? std::clamp(pitch, 0.5f, 2.0f) : 1.0f);
    // The effect's own gain is kept in the voice so that setEffectsVolume() can work this out
    // again: gain 0.5 at volume 0.8 gives 0.4.
    alSourcef(source, AL_GAIN, voice.gain * getEffectsVolume());
    setPan(source, std::isfinite(pan) ? pan : 0.0f);
    alSourcePlay(source);
    _effects[id] = voice;
    return id;
}

void OpenAlAudioEngine::stopEffect(unsigned int id) {
    if (auto it = _effects.find(id); it != _effects.end()) {
        releaseVoice(it->second);
        _effects.erase(it);
    }
    RecordingAudioEngine::stopEffect(id);
}

void OpenAlAudioEngine::stopAllEffects() {
    for (const auto& [id, voice] : _effects)
        releaseVoice(voice);
    _effects.clear();
    RecordingAudioEngine::stopAllEffects();
}

void OpenAlAudioEngine::pauseAllEffects() {
    // A source the output holds is paused already, but is marked so that resumeOutput() leaves it
    // silent. Ended effects are not marked, since resuming would play them again from the start.
    for (auto& [id, voice] : _effects)
        if (stateOf(voice.source) == AL_PLAYING || isHeldByOutput(voice.source)) {
            alSourcePause(voice.source);
            voice.heldByGame = true;
        }
    RecordingAudioEngine::pauseAllEffects();
}

void OpenAlAudioEngine::resumeAllEffects() {
    for (auto& [id, voice] : _effects)
        if (voice.heldByGame) {
            voice.heldByGame = false;
            // While the output holds the source only the mark is cleared; resumeOutput() then
            // starts it.
            if (!isHeldByOutput(voice.source))
                alSourcePlay(voice.source);
        }
    RecordingAudioEngine::resumeAllEffects();
}

void OpenAlAudioEngine::setEffectsVolume(float volume) {
    // The base comes first, so that the loop below reads the new volume.
    RecordingAudioEngine::setEffectsVolume(volume);
    for (const auto& [id, voice] : _effects)
        alSourcef(voice.source, AL_GAIN, voice.gain * getEffectsVolume());
}

bool OpenAlAudioEngine::isEffectPlaying(unsigned int id) const {
    auto it = _effects.find(id);
    return it != _effects.end() && stateOf(it->second.source) != AL_STOPPED;
}

// Music ---------------------------------------------------------------------------------------------

bool OpenAlAudioEngine::fillMusicBuffer(ALuint buffer) {
    SoundStream& stream = *_music.stream;
    const auto channels = static_cast<std::size_t>(stream.channels());
    _music.piece.resize(kMusicPieceFrames * channels);
    std::size_t frames = stream.read(_music.piece.data(), kMusicPieceFrames);
    // Looping music is topped up from its start, which leaves no gap at the seam. A loop of 5000
    // frames fills the piece as 5000, 5000, 5000 and 1384.
    while (frames < kMusicPieceFrames && _music.loop) {
        stream.rewind();
        const std::size_t more =
            stream.read(_music.piece.data() + frames * channels, kMusicPieceFrames - frames);
        if (more == 0)
            break; // a sound with no samples would loop for ever
        frames += more;
    }
    // With nothing left to play the buffer stays out of the queue, which is how the queue shrinks
    // at the end of the music.
    if (frames == 0)
        return false;
    alBufferData(buffer, formatOf(stream), _music.piece.data(),
                 static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), stream.sampleRate());
    alSourceQueueBuffers(_music.source, 1, &buffer);
    return true;
}

void OpenAlAudioEngine::streamMusic() {
    if (!_music.stream || _music.over)
        return;
    ALint processed = 0;
    // Only buffers already played can be taken off the queue and filled again.
    alGetSourcei(_music.source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_music.source, 1, &buffer);
        fillMusicBuffer(buffer);
    }
    ALint queued = 0;
    alGetSourcei(_music.source, AL_BUFFERS_QUEUED, &queued);
    // The played buffers were taken off above, so an empty queue means that the stream has ended
    // and its last piece was heard.
    if (queued == 0) {
        _music.over = true; // played to its end
    } else if (!_music.paused && stateOf(_music.source) == AL_STOPPED) {
        alSourcePlay(_music.source); // the queue ran dry during a long frame: go on
    }
}

void OpenAlAudioEngine::preloadBackgroundMusic(const std::string& file) {
    // Music is decoded as it plays; this only finds out early whether it can be.
    if (std::string path = _files.resolve(file); !path.empty())
        _files.open(path);
    RecordingAudioEngine::preloadBackgroundMusic(file);
}

void OpenAlAudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    // Empties the queue of the previous music, so that all the buffers are free to be filled
    // below.
    haltMusic();
    RecordingAudioEngine::playBackgroundMusic(file, loop);
    std::string path = _files.resolve(file);
    _music.stream = path.empty() ? nullptr : _files.open(path);
    // haltMusic() left the music marked as over, so streamMusic() does nothing for a missing file.
    if (!_music.stream)
        return;
    _music.loop = loop;
    _music.paused = false;
    _music.over = false;
    alSourcef(_music.source, AL_GAIN, getBackgroundMusicVolume());
    // Short music needs fewer buffers: 20000 frames played once fill one with 16384 and the next
    // with 3616, and the third finds the end.
    for (ALuint buffer : _music.buffers)
        if (!fillMusicBuffer(buffer))
            break;
    alSourcePlay(_music.source);
}

// Stops before detaching, because OpenAL does not let the buffer of a playing or paused source be
// changed. The base is not told; stopBackgroundMusic() does that itself.
void OpenAlAudioEngine::haltMusic() {
    alSourceStop(_music.source);
    alSourcei(_music.source, AL_BUFFER, 0); // unqueues everything
    std::erase(_heldByOutput, _music.source);
    _music.stream.reset();
    _music.over = true;
    _music.paused = false;
}

void OpenAlAudioEngine::stopBackgroundMusic() {
    haltMusic();
    RecordingAudioEngine::stopBackgroundMusic();
}

void OpenAlAudioEngine::pauseBackgroundMusic() {
    // The mark is set even if the output already holds the source, so that resumeOutput() does not
    // start it.
    if (_music.stream && !_music.over) {
        alSourcePause(_music.source);
        _music.paused = true;
    }
    RecordingAudioEngine::pauseBackgroundMusic();
}

void OpenAlAudioEngine::resumeBackgroundMusic() {
    if (_music.paused) {
        _music.paused = false;
        if (!isHeldByOutput(_music.source))
            alSourcePlay(_music.source);
    }
    RecordingAudioEngine::resumeBackgroundMusic();
}

bool OpenAlAudioEngine::isBackgroundMusicPlaying() const {
    // Music that was missing, or played once and ended, is not playing.
    return RecordingAudioEngine::isBackgroundMusicPlaying() && _music.stream && !_music.over;
}

void OpenAlAudioEngine::setBackgroundMusicVolume(float volume) {
    RecordingAudioEngine::setBackgroundMusicVolume(volume);
    alSourcef(_music.source, AL_GAIN, getBackgroundMusicVolume());
}

// The frame and the output ----------------------------------------------------------------------------

void OpenAlAudioEngine::pauseOutput() {
    if (!_heldByOutput.empty())
        return;
    auto hold = [this](ALuint source) {
        // Only what sounds now is noted, so resumeOutput() does not restart ended sounds or those
        // the game had paused.
        if (stateOf(source) == AL_PLAYING) {
            alSourcePause(source);
            _heldByOutput.push_back(source);
        }
    };
    hold(_music.source);
    for (const auto& [id, voice] : _effects)
        hold(voice.source);
}

bool OpenAlAudioEngine::isHeldByOutput(ALuint source) const {
    return std::find(_heldByOutput.begin(), _heldByOutput.end(), source) != _heldByOutput.end();
}

void OpenAlAudioEngine::resumeOutput() {
    // What the game paused meanwhile stays paused.
    std::vector<ALuint> held = std::move(_heldByOutput);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    _heldByOutput.clear();
    if (_music.paused)
        std::erase(held, _music.source);
    for (const auto& [id, voice] : _effects)
        if (voice.heldByGame)
            std::erase(held, voice.source);
    for (ALuint source : held)
        alSourcePlay(source);
}

void OpenAlAudioEngine::update(float dt) {
    // The queue is refilled before rendering, so that the new pieces are there for the mix.
    streamMusic();
    if (_render)
        renderLoopback(dt);
}

void OpenAlAudioEngine::renderLoopback(float dt) {
    // Rounding the total time, not each step, keeps the error from adding up: at 48000 Hz and 144
    // updates a second the totals 333, 667 and 1000 give 333, 334 and 333 frames.
    _clock += dt;
    const auto due = static_cast<std::uint64_t>(std::llround(_clock * _sampleRate));
    // A step too short for a whole frame waits for a later update. The check also keeps the
    // unsigned subtraction below from wrapping.
    if (due <= _framesRendered)
        return;
    const std::size_t frames = due - _framesRendered;
    _mix.resize(frames * 2);
    _render(_device, _mix.data(), static_cast<ALCsizei>(frames));
    _framesRendered = due;
    // The samples lie in _mix, which the next render overwrites, so the sink must use or copy them
    // before it returns.
    if (_sink)
        _sink(_mix.data(), frames);
}

} // namespace engine
