// The head of both stages.
precision highp float;
precision highp int;

uniform vec3 uEyePosition; // in the world
uniform float uTime; // game seconds
