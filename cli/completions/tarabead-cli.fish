# fish completion for tarabead-cli: commands, options, option values, nakshatra names and files.

set -l commands nakshatra periods places report zones batch help

complete -c tarabead-cli -f
complete -c tarabead-cli -s h -l help -d 'print the help and exit'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'print the version and exit'

complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a nakshatra -d 'the birth nakshatra of the Moon for one set of birth details'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a periods -d 'the Vimshottari periods of life from the birth details'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a places -d 'places of the atlas whose name begins with a text'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a report -d 'both reports of a nakshatra as plain text or HTML'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a zones -d 'the 71 time zones, tab-separated'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a batch -d 'the birth nakshatra of every row of a CSV file'
complete -c tarabead-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'print the help of a command'

complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l date -x -d 'date of birth, YYYY-MM-DD, years 1905 to 2050'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l time -x -d 'local clock time of birth, H:MM'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l zone -x -a "(seq 0 70)" -d 'row of the time zone list'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l offset -x -d 'the clock\'s exact offset from UT, +HH:MM[:SS]'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l longitude -x -d 'longitude of the place, DEG:MIN then E or W'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l latitude -x -d 'latitude of the place, DEG:MIN then N or S'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l place -x -d 'longitude, zone and daylight saving from the atlas'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l dst -d 'the clock was one hour ahead of zone time'
complete -c tarabead-cli -n "__fish_seen_subcommand_from nakshatra" -l details -d 'print every quantity of the calculation'

complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l date -x -d 'date of birth, YYYY-MM-DD, years 1905 to 2050'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l time -x -d 'local clock time of birth, H:MM'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l zone -x -a "(seq 0 70)" -d 'row of the time zone list'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l offset -x -d 'the clock\'s exact offset from UT, +HH:MM[:SS]'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l longitude -x -d 'longitude of the place, DEG:MIN then E or W'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l latitude -x -d 'latitude of the place, DEG:MIN then N or S'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l place -x -d 'longitude, zone and daylight saving from the atlas'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l dst -d 'the clock was one hour ahead of zone time'
complete -c tarabead-cli -n "__fish_seen_subcommand_from periods" -l depth -x -a "1 2 3" -d 'levels of periods: main, sub, third'

complete -c tarabead-cli -n "__fish_seen_subcommand_from report" -l format -x -a "text html" -d 'plain text or one HTML page'
complete -c tarabead-cli -n "__fish_seen_subcommand_from report" -l output -r -F -d 'write to a file instead of standard output'
complete -c tarabead-cli -n "__fish_seen_subcommand_from report" -a "(printf '%s\n' Ashwini Bharani Krittika Rohini Mrigasira Ardra Punarvasu Pushya Ashlesha Magha 'Poorva Phalguni' 'Uttara Phalguni' Hasta Chitra Swati Vishakha Anuradha Jyeshtha Moola 'Purva Ashadha' 'Uttara Ashadha' Shravana Dhanistha Shatabhisha 'Poorva Bhadrapada' 'Uttara Bhadrapada' Revati)"

complete -c tarabead-cli -n "__fish_seen_subcommand_from batch" -l output -r -F -d 'write to a file instead of standard output'
complete -c tarabead-cli -n "__fish_seen_subcommand_from batch" -l crossings -d 'add the columns pada, entered and leaves'
complete -c tarabead-cli -n "__fish_seen_subcommand_from batch" -F

complete -c tarabead-cli -n "__fish_seen_subcommand_from help" -a "$commands"
