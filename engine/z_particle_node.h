// The particle node (node type 3): a node that owns one particle system,
// loaded from a NODES descriptor (`image`, `ps_file` and the node flags),
// advanced in the update step and fired, moved and drawn in the render step.
#pragma once

#include "z_node.h"
#include "z_particles.h"

namespace zest {

class ParticleNode : public Node {
public:
    ParticleNode() = default;

    NodePtr clone() const override;
    void loadSpecific(const Lua::StackValue& table) override;
    // With live_until_all_particles_die the emission ends and the node dies
    // when its last particle is gone; otherwise it dies at once.
    void stop() override;
    void updateSelf() override;
    void renderSelf() override;

    // Fires the system at the node's world position, now.
    void fire();
    // Ends emission (killLive: also the live particles) and cancels a fire
    // still pending.
    void stopParticles(bool killLive);

    ParticleSystem& system() { return system_; }
    const ParticleSystem& system() const { return system_; }
    bool moveParticles() const { return moveParticles_; }
    bool dieWithPsStop() const { return dieWithPsStop_; }
    bool liveUntilAllParticlesDie() const { return liveUntilAllParticlesDie_; }
    bool emitterAffectedNodeData() const { return emitterAffectedNodeData_; }
    // Seconds until the first automatic fire; 0 = at the next render,
    // -1 = fired or cancelled.
    float pauseBeforeFire() const { return pauseBeforeFire_; }

protected:
    ParticleNode(const ParticleNode& other) = default;

private:
    ParticleSystem system_;
    bool moveParticles_ = false;
    bool dieWithPsStop_ = false;
    bool liveUntilAllParticlesDie_ = false;
    bool emitterAffectedNodeData_ = false;
    float pauseBeforeFire_ = 0.0f;
};

// The factory's creator for node type 3: a new, unloaded particle node.
NodePtr createParticleNode();

}  // namespace zest
