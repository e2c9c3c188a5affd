# bash completion for tarabead-cli: commands, options, option values, nakshatra names and files.

_tarabead_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # "--format=ht" reaches us as the words "--format", "=" and "ht".
    if [[ $cur == = ]]; then
        cur=
    fi
    if [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    elif [[ ${COMP_WORDS[COMP_CWORD]} == = ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 1]}
    fi

    local commands="nakshatra periods places report zones batch help"
    if ((COMP_CWORD == 1)); then
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    case $prev in
        --format)
            COMPREPLY=($(compgen -W "text html" -- "$cur"))
            return
            ;;
        --depth)
            COMPREPLY=($(compgen -W "1 2 3" -- "$cur"))
            return
            ;;
        --zone)
            COMPREPLY=($(compgen -W "$(echo {0..70})" -- "$cur"))
            return
            ;;
        --output)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            return
            ;;
        --date | --time | --offset | --longitude | --latitude | --place)
            return
            ;;
    esac

    local command=${COMP_WORDS[1]} options
    case $command in
        nakshatra) options="--date --time --zone --offset --longitude --latitude --place --dst --details --help" ;;
        periods) options="--date --time --zone --offset --longitude --latitude --place --dst --depth --help" ;;
        places) options="--help" ;;
        report) options="--format --output --help" ;;
        zones) options="--help" ;;
        batch) options="--output --crossings --help" ;;
        help)
            COMPREPLY=($(compgen -W "$commands" -- "$cur"))
            return
            ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi

    case $command in
        report)
            # Names with a blank come back with the blank escaped, unless the word began with a
            # quote.
            local word=${cur//\\ / } quoted=
            if [[ $word == [\"\']* ]]; then
                quoted=1
                word=${word:1}
            fi
            local IFS=$'\n'
            local names='Ashwini
Bharani
Krittika
Rohini
Mrigasira
Ardra
Punarvasu
Pushya
Ashlesha
Magha
Poorva Phalguni
Uttara Phalguni
Hasta
Chitra
Swati
Vishakha
Anuradha
Jyeshtha
Moola
Purva Ashadha
Uttara Ashadha
Shravana
Dhanistha
Shatabhisha
Poorva Bhadrapada
Uttara Bhadrapada
Revati'
            COMPREPLY=($(compgen -W "$names" -- "$word"))
            if [[ -z $quoted ]]; then
                COMPREPLY=("${COMPREPLY[@]// /\\ }")
            fi
            ;;
        batch)
            compopt -o filenames 2>/dev/null
            COMPREPLY=($(compgen -f -- "$cur"))
            ;;
    esac
}

complete -F _tarabead_cli tarabead-cli
