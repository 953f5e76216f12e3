/*
 * Building is recursive: createOfType picks the class, applyProperties copies the definition's
 * fields onto the new node, and buildSceneNode then attaches the children built the same way. A
 * node that can't be created yields null, which ends only its own branch. The definitions are read
 * and never changed.
 */
#include "engine/scene/scene_builder.h"

#include "engine/core/node.h"
#include "engine/media/label.h"
#include "engine/media/particle_system.h"
#include "engine/media/sprite.h"
#include "engine/scene/scene_file.h"
#include "engine/ui/loading_bar.h"

namespace eng {
namespace {

Node* createParticle(const SceneNodeDef& def) {
    ParticleSystem* system = ParticleSystem::create(def.particle);
    // A node of a scene file stays in its tree when its emitter finishes: views find their
    // parts by name, and timelines by place.
    if (system) system->setAutoRemoveOnFinish(false);
    return system;
}

Node* createOfType(const SceneNodeDef& def) {
    switch (def.type) {
        case SceneNodeType::Sprite: return def.picture.empty() ? Sprite::create() : Sprite::create(def.picture);
        case SceneNodeType::Label: return Label::createWithBMFont(def.font, def.text);
        case SceneNodeType::Particle: return createParticle(def);
        case SceneNodeType::Layer: return Layer::create();
        case SceneNodeType::LoadingBar: return LoadingBar::create(def.picture, def.percent);
        case SceneNodeType::Node: break;
    }
    // Reached for the plain node type, which leaves the switch by its break.
    return Node::create();
}

Vec2 defaultAnchor(SceneNodeType type) {
    const bool centred = type == SceneNodeType::Sprite || type == SceneNodeType::Label || type == SceneNodeType::LoadingBar;
    return centred ? Vec2{0.5f, 0.5f} : Vec2{0, 0};
}

void applyProperties(Node& node, const SceneNodeDef& def) {
    node.setName(def.name);
    node.setTag(def.tag);
    node.setPosition(def.position);
    node.setScale(def.scale.x, def.scale.y);
    node.setRotation(def.rotation);
    node.setSkewX(def.skew.x);
    node.setSkewY(def.skew.y);
    // An anchor given in the file wins, even [0, 0]; only an absent one takes the type's default,
    // which centres loading bars as well as sprites and labels.
    node.setAnchorPoint(def.anchor.value_or(defaultAnchor(def.type)));
    // A label's size is always its text's.
    if (def.size && def.type != SceneNodeType::Label) node.setContentSize(*def.size);
    node.setVisible(def.visible);
    node.setOpacity(def.opacity);
    node.setColor(def.color);
}

}  // namespace

Node* buildSceneNode(const SceneNodeDef& def, const std::function<bool(const SceneNodeDef&)>& keepTopPart) {
    Node* node = createOfType(def);
    if (!node) return nullptr;
    applyProperties(*node, def);
    for (const SceneNodeDef& childDef : def.children) {
        // NodePathStep counts places over all siblings in the file, so leaving one out shifts the
        // later ones against those counts.
        if (keepTopPart && !keepTopPart(childDef)) continue;
        // The filter isn't passed on, so it judges the root's direct children only. A child that
        // comes back null is left out with its whole subtree, and its siblings are still built.
        if (Node* child = buildSceneNode(childDef)) node->addChild(child, childDef.z);
    }
    return node;
}

}  // namespace eng
