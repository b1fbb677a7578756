"""The open/close animator every page template carries: 0.3 s of scale and fade, triggered by the
"Open" and "Close" parameters the page manager sets."""


def page_animator(closed_scale=0.9, extra_states=()):
    def clip(scale_from, scale_to, alpha_from, alpha_to):
        return {"length": 0.3,
                "scale": [{"time": 0, "value": [scale_from, scale_from, 1]}, {"time": 0.3, "value": [scale_to, scale_to, 1]}],
                "alpha": [{"time": 0, "value": [alpha_from, 0, 0]}, {"time": 0.3, "value": [alpha_to, 0, 0]}]}
    return {"type": "Animator", "defaultState": "Idle", "updateMode": 1,
            "parameters": [{"name": "Open", "type": 0}, {"name": "Close", "type": 0}],
            "states": [{"name": "Idle"}, {"name": "Open", "clip": clip(closed_scale, 1, 0, 1)},
                       {"name": "Close", "clip": clip(1, closed_scale, 1, 0)}] + list(extra_states),
            "transitions": [{"from": "*", "to": "Open", "conditions": [{"parameter": "Open", "mode": 0}]},
                            {"from": "*", "to": "Close", "conditions": [{"parameter": "Close", "mode": 0}]}]}
