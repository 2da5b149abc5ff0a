#include "platform/vehicle/Truck.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/MathUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCast.h"
#include "platform/vehicle/Powertrain.h"
#include "platform/vehicle/SurfaceTable.h"
#include "platform/vehicle/Tyre.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace mh {
namespace {

constexpr float kGravity = 9.81f;       // m/s²
constexpr float kAirDensity = 1.2f;     // kg/m³
constexpr float kFullTurn = 6.2831853f; // radians
constexpr float kSlowSpeed = 0.5f;      // m/s: slips are measured against at least this
constexpr float kStandstill = 1.0f;     // m/s: below, no pedal holds the truck where it is
// A pedal past kPedalDown is pressed, one under kPedalUp let go: a foot resting on the other
// pedal does not flip the direction of travel.
constexpr float kPedalDown = 0.1f;
constexpr float kPedalUp = 0.05f;
constexpr float kParkingBrake = 0.5f;      // brake, 0..1, on a truck standing with no pedal down
constexpr float kBumpStopStiffness = 8.0f; // times the spring, once the travel is used up
constexpr float kMaxSinking = 0.4f;        // m the ray reaches below a wheel for soft ground
constexpr float kHandbrakeGrip = 0.7f;     // fraction of the tyre's grip a handbraked wheel keeps
constexpr float kTractionLimit = 1.1f;     // drive torque at most, times what the tyre passes on
constexpr float kBrakeLimit = 0.95f;       // brake torque at most, times what the tyre can take

bool isFront(int i) {
    return i < 2;
}
bool isLeft(int i) {
    return i % 2 == 0;
}

float wheelInertia(const WheelSettings& w) {
    return std::max(0.5f, 0.5f * w.mass * w.radius * w.radius);
}

SurfaceKind heaviest(const SurfaceSample& s) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < kSurfaceKinds; ++i)
        if (s.weight[i] > s.weight[best]) best = i;
    return SurfaceKind(best);
}

} // namespace

void Truck::awake() {
    auto* rb = gameObject().getComponent<RigidBody>();
    if (!rb) rb = &gameObject().addComponent<RigidBody>();
    rb->mass = settings.mass;
    rb->angularDrag = 0.05f;
    rb->centerOfMass = {0.0f, settings.centerOfMassHeight, 0.0f};
    const glm::vec3 body = settings.bodySize;
    if (!gameObject().getComponent<BoxCollider>()) {
        auto& box = gameObject().addComponent<BoxCollider>();
        box.size = body;
        box.center = {0.0f, settings.groundClearance + body.y * 0.5f, 0.0f};
        box.friction = 0.4f; // a truck on its side or roof slides rather than sticks
    }
    if (!gameObject().findChild("CabBox")) {
        GameObject& cab = gameObject().addChild("CabBox");
        cab.transform().setLocalPosition(
            {0.0f, settings.groundClearance + body.y + 0.5f, body.z * 0.2f});
        auto& box = cab.addComponent<BoxCollider>();
        box.size = {body.x * 0.9f, 1.0f, std::min(1.8f, body.z * 0.4f)};
        box.friction = 0.4f;
    }
    for (int i = 0; i < kWheels; ++i)
        if (GameObject* w = gameObject().findChild(kWheelNames[std::size_t(i)]))
            wheelObjects_[std::size_t(i)] = Ref<GameObject>(*w);
    for (auto& w : state_.wheels)
        w.suspension = settings.wheel.suspensionTravel;
    poseWheels();
}

glm::vec3 Truck::wheelMount(int i) const {
    const WheelSettings& w = settings.wheel;
    const float perWheel = settings.mass * kGravity / float(kWheels);
    const float sag = std::min(perWheel / std::max(1.0f, w.stiffness), w.suspensionTravel * 0.9f);
    return {(isLeft(i) ? -0.5f : 0.5f) * settings.track, w.radius + w.suspensionTravel - sag,
            (isFront(i) ? 0.5f : -0.5f) * settings.wheelbase};
}

float Truck::speed() const {
    auto* rb = gameObject().getComponent<RigidBody>();
    return rb ? glm::dot(rb->velocity(), transform().forward()) : 0.0f;
}

const WheelState& Truck::wheel(int index) const {
    return state_.wheels[std::size_t(std::clamp(index, 0, kWheels - 1))];
}

bool Truck::upsideDown() const {
    return transform().up().y < 0.0f;
}

TruckState Truck::saveState() const {
    TruckState s = state_;
    s.position = transform().position();
    s.rotation = transform().rotation();
    if (auto* rb = gameObject().getComponent<RigidBody>()) {
        s.velocity = rb->velocity();
        s.angularVelocity = rb->angularVelocity();
    }
    return s;
}

void Truck::restoreState(const TruckState& s) {
    state_ = s;
    transform().setPositionAndRotation(s.position, s.rotation);
    if (auto* rb = gameObject().getComponent<RigidBody>()) {
        rb->setVelocity(s.velocity);
        rb->setAngularVelocity(s.angularVelocity);
    }
    poseWheels();
}

void Truck::fixedUpdate() {
    auto* rb = gameObject().getComponent<RigidBody>();
    if (!rb) return;
    if (rb->isKinematic) {
        // Frozen: dead still, and it starts again from rest.
        for (auto& w : state_.wheels)
            w.angularVelocity = 0.0f;
        return;
    }
    const float dt = Time::fixedDeltaTime();
    const float forwardSpeed = glm::dot(rb->velocity(), transform().forward());
    steer(forwardSpeed, dt);
    const Pedals pedal = pedals(forwardSpeed);
    castSuspension(*rb);
    shareAntiRoll();
    const float torque = driveTorque(pedal.drive, dt);
    tyres(*rb, torque, pedal.brake, dt);
    airDrag(*rb);
    poseWheels();
}

int Truck::firstDrivenWheel() const {
    return settings.drive == DriveLayout::AllWheels ? 0 : 2;
}

// Less lock the faster the truck goes, turned in at a steady rate.
void Truck::steer(float forwardSpeed, float dt) {
    const TruckSettings& s = settings;
    const float fade =
        std::clamp(std::abs(forwardSpeed) / std::max(1.0f, s.steerFadeSpeed), 0.0f, 1.0f);
    const float lock = s.maxSteerAngle + (s.highSpeedSteerAngle - s.maxSteerAngle) * fade;
    state_.steerAngle = moveTowards(state_.steerAngle, std::clamp(input.steer, -1.0f, 1.0f) * lock,
                                    s.steerRate * dt);
}

Truck::Pedals Truck::pedals(float forwardSpeed) {
    const float throttle = std::clamp(input.throttle, 0.0f, 1.0f);
    const float brakePedal = std::clamp(input.brake, 0.0f, 1.0f);
    selectDirection(throttle, brakePedal, forwardSpeed);
    // In reverse the pedals swap: the brake drives and the throttle brakes.
    const bool reversing = state_.gear < 0;
    Pedals p;
    p.drive = reversing ? brakePedal : throttle;
    p.brake = reversing ? throttle : brakePedal;
    if (p.drive < kPedalUp && p.brake < kPedalUp && std::abs(forwardSpeed) < kStandstill)
        p.brake = kParkingBrake;
    return p;
}

// The brake held at a standstill selects reverse, the throttle selects forward; the gearbox
// picks the forward gear itself.
void Truck::selectDirection(float throttle, float brakePedal, float forwardSpeed) {
    if (state_.gear >= 0 && brakePedal > kPedalDown && throttle < kPedalUp &&
        forwardSpeed < kStandstill)
        state_.gear = -1;
    else if (state_.gear < 0 && throttle > kPedalDown && forwardSpeed > -kStandstill)
        state_.gear = 1;
}

// One ray per wheel down the truck's own up axis.
void Truck::castSuspension(const RigidBody& body) {
    const SurfaceTable& surfaces = SurfaceTable::current();
    const glm::vec3 down = -transform().up();
    for (int i = 0; i < kWheels; ++i)
        suspendWheel(body, surfaces, i, down);
}

void Truck::suspendWheel(const RigidBody& body, const SurfaceTable& surfaces, int i,
                         glm::vec3 down) {
    const WheelSettings& ws = settings.wheel;
    WheelState& w = state_.wheels[std::size_t(i)];
    WheelContact& c = contacts_[std::size_t(i)];
    c = WheelContact{};
    const glm::vec3 mount = transform().transformPoint(wheelMount(i));
    auto hit = castWheel(body, mount, down, ws.suspensionTravel + ws.radius + kMaxSinking);
    float hang = ws.suspensionTravel; // m below full bump; negative into the bump stop
    if (hit) {
        c.ground = surfaces.blend(hit->surface);
        const float sunk = std::min(c.ground.sinking, kMaxSinking);
        const float reach = hit->distance - ws.radius + sunk;
        if (reach <= ws.suspensionTravel) {
            c.hit = true;
            c.point = hit->point;
            c.normal = hit->normal;
            hang = reach;
            w.surface = heaviest(hit->surface);
        }
    }
    c.compression = ws.suspensionTravel - std::clamp(hang, 0.0f, ws.suspensionTravel);
    float load = 0.0f;
    if (c.hit) {
        // The damper reads how fast the body closes on the ground, so a wheel that lands
        // after a jump does not kick as if the spring had snapped shut within one step.
        const float closing = -glm::dot(body.pointVelocity(mount), c.normal);
        load = ws.stiffness * c.compression + ws.damping * closing;
        if (hang < 0.0f) load += ws.stiffness * kBumpStopStiffness * -hang;
    }
    w.suspension = ws.suspensionTravel - c.compression;
    w.contact = c.hit;
    w.load = std::max(0.0f, load);
}

// Anti-roll bars: each axle's wheels share their difference in compression.
void Truck::shareAntiRoll() {
    for (int axle = 0; axle < 2; ++axle) {
        WheelState& l = state_.wheels[std::size_t(axle * 2)];
        WheelState& r = state_.wheels[std::size_t(axle * 2 + 1)];
        if (!l.contact || !r.contact) continue;
        const float f = settings.antiRoll * (contacts_[std::size_t(axle * 2)].compression -
                                             contacts_[std::size_t(axle * 2 + 1)].compression);
        l.load = std::max(0.0f, l.load + f);
        r.load = std::max(0.0f, r.load - f);
    }
}

// Engine and gearbox onto the driven wheels: Nm on each of them.
float Truck::driveTorque(float pedal, float dt) {
    const int firstDriven = firstDrivenWheel();
    float drivenSpeed = 0.0f;
    for (int i = firstDriven; i < kWheels; ++i)
        drivenSpeed += state_.wheels[std::size_t(i)].angularVelocity;
    drivenSpeed /= float(kWheels - firstDriven);
    return Powertrain::step(settings, state_, pedal, drivenSpeed, dt) /
           float(kWheels - firstDriven);
}

void Truck::tyres(RigidBody& body, float driveTorque, float brake, float dt) {
    TyreStep step;
    step.up = transform().up();
    step.forward = transform().forward();
    step.steered = glm::angleAxis(glm::radians(state_.steerAngle), step.up) * step.forward;
    step.brake = brake;
    step.dt = dt;
    const int firstDriven = firstDrivenWheel();
    for (int i = 0; i < kWheels; ++i)
        oneTyre(body, i, step, i >= firstDriven ? driveTorque : 0.0f);
}

// The torques on one wheel's hub, then the ground's grip on its tyre.
void Truck::oneTyre(RigidBody& body, int i, const TyreStep& step, float driveTorque) {
    const TruckSettings& s = settings;
    const WheelSettings& ws = s.wheel;
    WheelState& w = state_.wheels[std::size_t(i)];
    const WheelContact& c = contacts_[std::size_t(i)];
    const bool front = isFront(i);
    const bool handbraked = input.handbrake && !front;
    const float friction =
        s.tyre.grip * (c.hit ? c.ground.grip : 1.0f) * (handbraked ? kHandbrakeGrip : 1.0f);
    const float inertia = wheelInertia(ws);
    // Traction control: a wheel on the ground gets no more torque than its tyre can pass on,
    // so full throttle pulls at the peak of the grip instead of spinning past it.
    float torque = driveTorque;
    if (c.hit) {
        const float limit = friction * w.load * ws.radius * kTractionLimit;
        torque = std::clamp(torque, -limit, limit);
    }
    float omega = w.angularVelocity + torque / inertia * step.dt;
    // The service brake stays just under what the tyre can take (no lock-up); the handbrake
    // locks the rear wheels. Twice the axle's share, as an even split brakes each wheel fully.
    const float share = front ? s.frontBrakeShare : 1.0f - s.frontBrakeShare;
    float brakeTorque = step.brake * s.brakeTorque * share * 2.0f;
    if (c.hit) brakeTorque = std::min(brakeTorque, friction * w.load * ws.radius * kBrakeLimit);
    if (handbraked) brakeTorque += s.handbrakeTorque;

    if (c.hit) {
        omega = gripGround(body, i, step, friction, omega, brakeTorque);
    } else {
        omega = moveTowards(omega, 0.0f, brakeTorque / inertia * step.dt);
        w.slipRatio = w.slipAngle = 0.0f;
    }
    w.angularVelocity = omega;
    w.spin = std::fmod(w.spin + omega * step.dt, kFullTurn);
}

// A tyre on the ground: the brake may hold the wheel still, then the tyre pushes the body as far
// as its grip allows. Returns the wheel's spin after the step.
float Truck::gripGround(RigidBody& body, int i, const TyreStep& step, float friction, float omega,
                        float brakeTorque) {
    const WheelSettings& ws = settings.wheel;
    WheelState& w = state_.wheels[std::size_t(i)];
    const WheelContact& c = contacts_[std::size_t(i)];
    const float dt = step.dt;
    const float inertia = wheelInertia(ws);
    // The wheel's heading laid along the ground (the body's, should it point into the ground).
    const glm::vec3 heading = isFront(i) ? step.steered : step.forward;
    glm::vec3 fwd = heading - c.normal * glm::dot(heading, c.normal);
    const float len = glm::length(fwd);
    fwd = len > 1e-4f ? fwd / len : step.forward;
    const glm::vec3 side = glm::normalize(glm::cross(c.normal, fwd));
    const glm::vec3 v = body.pointVelocity(c.point);
    const float vForward = glm::dot(v, fwd);
    const float vSide = glm::dot(v, side);
    // Soft ground rolls heavily and sucks at a moving wheel.
    brakeTorque +=
        (c.ground.rollingResistance + c.ground.drag * std::abs(vForward)) * w.load * ws.radius;

    // A brake (or the ground's resistance) that can stop the wheel's own spin within the step
    // holds it still, and what is left of its torque holds the truck through the tyre; a weaker
    // one only slows the wheel, which then slips on the ground.
    // A tyre that touches with no weight on it grips nothing.
    const bool loaded = w.load > 0.0f;
    const float spinTorque = std::abs(omega) * inertia / dt;
    const bool held = loaded && spinTorque <= brakeTorque;
    omega = held ? 0.0f : moveTowards(omega, 0.0f, brakeTorque / inertia * dt);
    if (!loaded) {
        w.slipRatio = w.slipAngle = 0.0f;
        return omega;
    }
    const float mass = w.load / kGravity;
    const float slip = omega * ws.radius - vForward;
    TyreContact tc;
    tc.load = w.load;
    tc.friction = friction;
    tc.slipRatio = slip / std::max(std::abs(vForward), kSlowSpeed);
    tc.slipAngle =
        glm::degrees(std::atan2(std::abs(vSide), std::max(std::abs(vForward), kSlowSpeed)));
    if (held) {
        // Holding also takes the pull of gravity along the ground, or a parked truck creeps.
        const float holdLimit = (brakeTorque - spinTorque) / ws.radius;
        tc.wantForward =
            std::clamp((-vForward / dt + kGravity * fwd.y) * mass, -holdLimit, holdLimit);
    } else {
        tc.wantForward = slip / (dt * (1.0f / mass + ws.radius * ws.radius / inertia));
    }
    tc.wantSideways = (-vSide / dt + kGravity * side.y) * mass;
    const glm::vec2 f = tyreForce(settings.tyre, tc);
    if (!held) omega -= f.x * ws.radius / inertia * dt;
    body.addForceAtPosition(fwd * f.x + side * f.y + step.up * w.load, c.point);
    w.slipRatio = (omega * ws.radius - vForward) / std::max(std::abs(vForward), kSlowSpeed);
    w.slipAngle = tc.slipAngle;
    return omega;
}

// Through the centre of mass.
void Truck::airDrag(RigidBody& body) const {
    const glm::vec3 v = body.velocity();
    body.addForce(-0.5f * kAirDensity * settings.dragArea * glm::length(v) * v);
}

void Truck::poseWheels() {
    for (int i = 0; i < kWheels; ++i) {
        GameObject* go = wheelObjects_[std::size_t(i)].get();
        if (!go) continue;
        const WheelState& w = state_.wheels[std::size_t(i)];
        glm::vec3 at = wheelMount(i);
        at.y -= w.suspension;
        const float steer = isFront(i) ? glm::radians(state_.steerAngle) : 0.0f;
        go->transform().setLocalPosition(at);
        go->transform().setLocalRotation(glm::angleAxis(steer, glm::vec3(0, 1, 0)) *
                                         glm::angleAxis(w.spin, glm::vec3(1, 0, 0)));
    }
}

} // namespace mh
