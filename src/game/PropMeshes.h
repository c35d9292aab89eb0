#pragma once
// Generated meshes for the levels' dressing: the surroundings' props, set outside the driving area
// with no colliders of their own, and the traffic cone drawn on its collider.

/// Makes the props' meshes findable by name (pf::Mesh::find): "prop_warehouse",
/// "prop_roller_door", "prop_container", "prop_fence_section", "prop_lamp_post",
/// "prop_tree_trunk", "prop_tree_crown", "prop_hills", "cone_body", "cone_band",
/// "prop_loading_dock", "prop_mesh_panel", "prop_traffic_sign" (these three coloured from the
/// "prop_palette" picture), "prop_bush". Built once; later calls do nothing.
void addPropMeshes();
