# bash completion for gurnbox(1)
#
# Commands, options, effect names and style names are asked from the program
# being completed, so new commands, options, effects and styles are offered
# without a change here. Only the actions named as a command's first word
# are listed below.

# Actions a command takes as its first word: "command:action action ...".
_gurnbox_actions=(
    "library:delete export"
    "reminder:status schedule fire cancel"
    "support:bug contact"
)

# The program as typed, with a leading ~ expanded (no eval of typed text).
_gurnbox_program()
{
    local program=${COMP_WORDS[0]}
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    printf '%s\n' "$program"
}

# The commands: the first word of each line indented by two spaces under the
# "commands:" heading of `gurnbox --help`, up to the next heading.
_gurnbox_commands()
{
    "$@" --help 2>/dev/null | awk '
        tolower($0) ~ /^commands:/ { listing = 1; next }
        listing && /^[^ \t]/ { exit }
        listing && /^  [a-z][a-z0-9-]*( |$)/ { print $1 }'
}

# The options a help text lists: every -x / --name at the start of an
# indented line, as QCommandLineParser and the top-level help print them.
# With "values", only those that take a value ("-o, --output <OUTPUT>").
_gurnbox_options()
{
    local which=$1
    shift
    "$@" --help 2>/dev/null | awk -v which="$which" '
        /^[ \t]+-/ {
            if (which == "values" && $0 !~ /^[ \t]+(-[^ \t]+,? )*-[^ \t]+[ =]</)
                next
            for (i = 1; i <= NF && $i ~ /^-/; i++) {
                option = $i
                sub(/[,=].*$/, "", option)
                print option
            }
        }'
}

# Effect names from `gurnbox effects --json`: every "name" there is an
# effect's display name.
_gurnbox_effect_names()
{
    "$@" effects --json 2>/dev/null | tr '\n' ' ' |
        grep -oE '"name": *"([^"\\]|\\.)*"' | sed -E 's/^"name": *"//; s/"$//; s/\\(.)/\1/g'
}

# Style names from `gurnbox styles --json`: the "name" of each item, which is
# the one followed by its "prompt" (categories carry a name but no prompt).
_gurnbox_style_names()
{
    "$@" styles --json 2>/dev/null | tr '\n' ' ' |
        grep -oE '"name": *"([^"\\]|\\.)*", *"prompt"' | sed -E 's/^"name": *"//; s/", *"prompt"$//; s/\\(.)/\1/g'
}

# Offers the lines of $1 that start with the word being completed. Names may
# hold spaces: bash quotes them as it does file names, and the word arrives
# as typed (an opening quote, or backslashes before spaces).
_gurnbox_offer_names()
{
    local typed=${2#[\"\']} name
    typed=${typed//\\/}
    compopt -o filenames 2>/dev/null
    while IFS= read -r name; do
        [[ -n $name && $name == "$typed"* ]] && COMPREPLY+=("$name")
    done <<<"$1"
}

_gurnbox_offer_files()
{
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$1")
}

_gurnbox()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    local -a program
    program=("$(_gurnbox_program)")
    COMPREPLY=()

    # Global options come before the command; they are handed on to every
    # question asked of the program, so --resources picks the catalogues.
    local i=1 command=""
    while ((i < COMP_CWORD)); do
        case ${COMP_WORDS[i]} in
            --resources | --data)
                program+=("${COMP_WORDS[i]}" "${COMP_WORDS[i+1]}")
                ((i += 2)) ;;
            -*) ((i++)) ;;
            *) command=${COMP_WORDS[i]}; break ;;
        esac
    done

    if [[ -z $command ]]; then
        case $prev in
            --resources | --data)
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
                return ;;
        esac
        if [[ $cur == -* ]]; then
            mapfile -t COMPREPLY < <(compgen -W "$(_gurnbox_options all "${program[@]}")" -- "$cur")
        else
            mapfile -t COMPREPLY < <(compgen -W "$(_gurnbox_commands "${program[@]}") help" -- "$cur")
        fi
        return
    fi

    # The command's own action (library delete ...), when it has those.
    local entry actions="" words_after=$((COMP_CWORD - i - 1))
    for entry in "${_gurnbox_actions[@]}"; do
        [[ ${entry%%:*} == "$command" ]] && actions=${entry#*:}
    done
    local -a asked=("${program[@]}" "$command")
    if [[ -n $actions && $words_after -ge 1 && " $actions " == *" ${COMP_WORDS[i+1]} "* ]]; then
        asked+=("${COMP_WORDS[i+1]}")
    fi

    case $prev in
        --effect)
            _gurnbox_offer_names "$(_gurnbox_effect_names "${program[@]}")" "$cur"
            return ;;
        --style)
            _gurnbox_offer_names "$(_gurnbox_style_names "${program[@]}")" "$cur"
            return ;;
    esac
    # Any other option that takes a value names a file or folder.
    if [[ $prev == -* ]] && _gurnbox_options values "${asked[@]}" | grep -qxF -- "$prev"; then
        _gurnbox_offer_files "$cur"
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$(_gurnbox_options all "${asked[@]}")" -- "$cur")
    elif [[ -n $actions && $words_after -eq 0 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$actions" -- "$cur")
    else
        _gurnbox_offer_files "$cur"
    fi
}

complete -F _gurnbox gurnbox
