-- The folder of the shared configuration files (hit areas, hover texts,
-- hover popups), relative to the content folder, ending with its separator.
shared_config_dir = "shared\\"
