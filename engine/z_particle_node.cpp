#include "z_particle_node.h"

#include "platform/system.h"
#include "z_core.h"
#include "z_fstreams.h"

namespace zest {

NodePtr createParticleNode() { return std::make_shared<ParticleNode>(); }

NodePtr ParticleNode::clone() const { return NodePtr(new ParticleNode(*this)); }

void ParticleNode::loadSpecific(const Lua::StackValue& table) {
    system_.setImage(getImage(table["image"].toString()));

    // The path is used as content gives it; a file that cannot be used
    // leaves an emitter that emits nothing (the reader said why).
    const std::string path = table["ps_file"].toString();
    {
        FileInputStream in(path);
        EmitterRecord record;
        std::vector<std::uint8_t> shape;
        readParticleFile(in, platform::nativePath(path), record, shape);
        system_.setRecord(record, std::move(shape));
    }

    moveParticles_ = table["move_particles"].toBool();
    dieWithPsStop_ = table["die_with_ps_stop"].toBool();
    liveUntilAllParticlesDie_ = table["live_until_all_particles_die"].toBool();
    emitterAffectedNodeData_ = table["emiter_affected_ndata"].toBool();
    pauseBeforeFire_ = static_cast<float>(table["pause_before_fire"].toNumber());

    system_.image()->setBlendMode(system_.record().blendMode);
}

void ParticleNode::fire() {
    updateTransform(false);
    system_.fireAt(world_.x, world_.y);
}

void ParticleNode::stopParticles(bool killLive) {
    system_.stop(killLive);
    pauseBeforeFire_ = -1.0f;
}

void ParticleNode::stop() {
    if (liveUntilAllParticlesDie_) {
        dieWithPsStop_ = true;
        system_.stop(false);
        // A fire still pending would start the emitter again after the
        // node was told to stop, and an endless one would then never die.
        pauseBeforeFire_ = -1.0f;
    } else {
        alive_ = false;
    }
}

void ParticleNode::updateSelf() {
    const float dt = getFrameDelta();
    if (emitterAffectedNodeData_) system_.setNodeData(world_);
    system_.update(dt);
    if (pauseBeforeFire_ > 0.0f) {
        pauseBeforeFire_ -= dt;
        if (pauseBeforeFire_ < 0.0f) pauseBeforeFire_ = 0.0f;
    }
    if (dieWithPsStop_ && pauseBeforeFire_ < 0.0f && system_.isStopped() &&
        system_.liveCount() == 0)
        alive_ = false;
}

void ParticleNode::renderSelf() {
    if (pauseBeforeFire_ == 0.0f) {
        system_.fireAt(world_.x, world_.y);
        pauseBeforeFire_ = -1.0f;
    }
    system_.moveTo(world_.x, world_.y, moveParticles_);
    system_.render();
}

}  // namespace zest
