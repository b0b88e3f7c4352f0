# Placeholder until the content pipeline lands: copies nothing, defines the target.
add_custom_target(vp_content ALL)
