#pragma once
// The game's vehicles as generated meshes.

/// Makes the vehicles' meshes findable by name (pf::Mesh::find): "car_body", "car_glass",
/// "car_trim", "car_dash", "wheel_tyre", "wheel_rim", "steering_wheel", "hand_open", "hand_fist",
/// "truck_cab", "truck_glass", "truck_trim", "truck_chassis", "trailer_frame", "trailer_box",
/// "trailer_trim" (the box's hardware, coloured from the "prop_palette" picture),
/// "trailer_flatbed", "shipping_container". Built once; later calls do nothing.
void addVehicleMeshes();
