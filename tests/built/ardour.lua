-- Usage: ardour7-lua ardour.lua NAME...
-- Each plug-in runs twice, on two buses that hear the same sine. One of the two is then turned down by 12 dB.
local rate = 48000
local expected_db, tolerance_db = -12, 1

-- The parameters that do that, and their new values from 0 to 1.
local turned_down = {
    Gristomo = {["Global Output"] = 0.4},
    Halcyra = {Output = 0.6},
    Kassomi = {Output = 0.6},
    Rebondo = {["Dry/Out"] = 0.25, ["Wet/Out"] = 0.25},
    Sleekmaro = {Output = 0.6},
    Vyrm = {Output = 0.35},
    Zanderly = {Output = 0.375},
}

local function add_bus(session, name, format)
    local info = ARDOUR.PresentationInfo
    local bus = session:new_audio_route(2, 2, nil, 1, name, info.Flag.AudioBus, info.max_order):front()
    for channel = 0, 1 do
        bus:input():audio(channel):connect("system:capture_1")
    end

    local insert = ARDOUR.LuaAPI.new_plugin(session, name, ARDOUR.PluginType[format], "")
    assert(not insert:isnil(), "the scan has missed " .. name .. " " .. format)
    assert(bus:add_processor_by_index(insert, 0, nil, true) == 0, "a bus refuses " .. name .. " " .. format)
    return {insert = insert, meter = bus:peak_meter()}
end

local function set_parameter(insert, label, value)
    local plugin = insert:to_insert():plugin(0)
    for index = 0, plugin:parameter_count() - 1 do
        if plugin:parameter_label(index) == label then
            return assert(ARDOUR.LuaAPI.set_processor_param(insert, index, value))
        end
    end
    error(plugin:name() .. " has no parameter " .. label)
end

-- By the audio's own clock, which a busy machine slows down.
local function play(session, seconds)
    local finish = session:transport_sample() + seconds * rate
    repeat sleep(0.05) until session:transport_sample() >= finish
end

local function peak_db(bus)
    return bus.meter:meter_level(0, ARDOUR.MeterType.MeterMaxPeak)
end

local function check(session)
    local cases = {}
    for _, name in ipairs(arg) do
        for _, format in ipairs({"VST3", "LXVST"}) do
            table.insert(cases, {name = name, format = format,
                                 plain = add_bus(session, name, format), quiet = add_bus(session, name, format)})
        end
    end

    session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    play(session, 1)
    for _, case in ipairs(cases) do
        for label, value in pairs(assert(turned_down[case.name], "no row for " .. case.name)) do
            set_parameter(case.quiet.insert, label, value)
        end
    end

    play(session, 3)
    for _, case in ipairs(cases) do
        case.plain.meter:reset_max()
        case.quiet.meter:reset_max()
    end

    play(session, 3)
    local passed = true
    for _, case in ipairs(cases) do
        local level, change = peak_db(case.plain), peak_db(case.quiet) - peak_db(case.plain)
        local good = level > -36 and level < 0 and math.abs(change - expected_db) < tolerance_db
        print(("%-10s %-5s %6.1f dBFS, changed by %6.2f dB: %s"):format(case.name, case.format, level, change,
                                                                       good and "good" or "WRONG"))
        passed = passed and good
    end
    return passed
end

AudioEngine:set_backend("None (Dummy)", "", ""):set_device_name("Sine Wave")
local passed = check(create_session(os.getenv("HOME") .. "/project", "project", rate))
collectgarbage()
close_session()
assert(passed, "a level is wrong")
