#pragma once
// A small road graph laid out by a test: waypoints under one parent object of
// the scene, joined by one-way or two-way roads in the order the test adds
// them.
//
//   TestRoads roads(w.NewScene());
//   roads.Add("A", {0, 0, 0});
//   roads.Add("B", {5, 0, 0});
//   roads.TwoWay("A", "B");
#include <map>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "village/roads/Waypoint.h"

struct TestRoads {
  explicit TestRoads(eng::Scene& s, const std::string& parentName = "Roads")
      : scene(s), parent(s.CreateObject(parentName)) {}

  Waypoint& Add(const std::string& name, eng::Vec3 at, eng::SceneObject* under = nullptr) {
    eng::SceneObject& o = scene.CreateObject(name, &(under ? *under : parent).GetTransform());
    o.GetTransform().SetPosition(at);
    Waypoint& w = o.AddComponent<Waypoint>();
    nodes[name] = &w;
    return w;
  }
  // One-way roads along the chain: a to b, b to c, ...
  template <class... Names>
  void Road(const std::string& a, const std::string& b, const Names&... rest) {
    nodes.at(a)->connectedWaypoints.emplace_back(nodes.at(b));
    if constexpr (sizeof...(rest) > 0) Road(b, rest...);
  }
  template <class... Names>
  void TwoWay(const std::string& a, const std::string& b, const Names&... rest) {
    Road(a, b);
    Road(b, a);
    if constexpr (sizeof...(rest) > 0) TwoWay(b, rest...);
  }
  Waypoint* operator[](const std::string& name) const { return nodes.at(name); }

  eng::Scene& scene;
  eng::SceneObject& parent;
  std::map<std::string, Waypoint*> nodes;
};
