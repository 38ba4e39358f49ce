<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>caloriva::AccessibleValue</name>
    <message>
        <source>allumé</source>
        <translation>on</translation>
    </message>
    <message>
        <source>éteint</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>caloriva::GraphImage</name>
    <message>
        <source>Graphique</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>Copier le graphique</source>
        <translation>Copy the graph</translation>
    </message>
</context>
<context>
    <name>caloriva::GraphWindow</name>
    <message>
        <source>Graphiques</source>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>Copier  points</source>
        <translation>Copy points</translation>
    </message>
    <message>
        <source>Temp</source>
        <comment>the temperature curve</comment>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Puiss</source>
        <comment>the power curve</comment>
        <translation>Power</translation>
    </message>
    <message>
        <source>Consigne</source>
        <comment>the set-point curve</comment>
        <translation>Set point</translation>
    </message>
    <message>
        <source>Perturbation</source>
        <comment>the window-opening curve</comment>
        <translation>Disturbance</translation>
    </message>
    <message>
        <source>aucun point enregistré</source>
        <translation>no point recorded</translation>
    </message>
    <message>
        <source>t = %1 s, température %2 °C, puissance %3 W, consigne %4 °C</source>
        <translation>t = %1 s, temperature %2 °C, power %3 W, set point %4 °C</translation>
    </message>
    <message>
        <source>Evolution de la température dans une piece</source>
        <translation>Temperature of a room over time</translation>
    </message>
    <message>
        <source>t</source>
        <comment>time column</comment>
        <translation>t</translation>
    </message>
    <message>
        <source>temp</source>
        <translation>temp</translation>
    </message>
    <message>
        <source>puiss</source>
        <translation>power</translation>
    </message>
    <message>
        <source>consigne</source>
        <translation>set point</translation>
    </message>
    <message>
        <source>perturb</source>
        <translation>disturbance</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit of time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>W</source>
        <comment>unit of power</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>%</source>
        <comment>unit of the window&apos;s opening</comment>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>caloriva::Lamp</name>
    <message>
        <source>Voyant</source>
        <translation>Lamp</translation>
    </message>
</context>
<context>
    <name>caloriva::NeedleMeter</name>
    <message>
        <source>Cadran</source>
        <translation>Dial</translation>
    </message>
</context>
<context>
    <name>caloriva::PictureSwitcher</name>
    <message>
        <source>Image</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>caloriva::SevenSegmentDisplay</name>
    <message>
        <source>Afficheur</source>
        <translation>Display</translation>
    </message>
</context>
<context>
    <name>caloriva::SlideSwitch</name>
    <message>
        <source>Commutateur</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>caloriva::StartUp</name>
    <message>
        <source>caloriva : aucun affichage accessible (DISPLAY=%1) ; lancez le simulateur depuis une session graphique.</source>
        <translation>caloriva: no display available (DISPLAY=%1); start the simulator from a graphical session.</translation>
    </message>
    <message>
        <source>non défini</source>
        <translation>not set</translation>
    </message>
    <message>
        <source>caloriva : langue inconnue « %1 » ; langues possibles : %2.</source>
        <translation>caloriva: unknown language “%1”; available languages: %2.</translation>
    </message>
    <message>
        <source>Simulateur de la température d&apos;une pièce chauffée : chauffage, thermostat et fenêtre ouverte.</source>
        <translation>Simulator of a heated room&apos;s temperature: heater, thermostat and open window.</translation>
    </message>
    <message>
        <source>Langue du programme : fr (français) ou en (anglais) ; par défaut, celle du bureau.</source>
        <translation>Language of the program: fr (French) or en (English); by default, the desktop&apos;s language.</translation>
    </message>
</context>
<context>
    <name>caloriva::ThermometerGauge</name>
    <message>
        <source>Thermomètre</source>
        <translation>Thermometer</translation>
    </message>
</context>
<context>
    <name>caloriva::TrackBar</name>
    <message>
        <source>Curseur</source>
        <translation>Slider</translation>
    </message>
</context>
<context>
    <name>caloriva::VerticalSlider</name>
    <message>
        <source>Curseur vertical</source>
        <translation>Vertical slider</translation>
    </message>
</context>
</TS>
