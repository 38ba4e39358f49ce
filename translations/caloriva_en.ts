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
        <translation>Heat</translation>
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
    <name>caloriva::MainWindow</name>
    <message>
        <source>Evolution de la température dans une piece !</source>
        <translation>How the temperature of a room changes!</translation>
    </message>
    <message>
        <source>Radiateur</source>
        <translation>Heater</translation>
    </message>
    <message>
        <source>Température intérieure</source>
        <translation>Indoor temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Consigne affichée</source>
        <translation>Set point shown</translation>
    </message>
    <message>
        <source>THERMOSTAT</source>
        <translation>THERMOSTAT</translation>
    </message>
    <message>
        <source>Chauffe</source>
        <comment>the heating lamp</comment>
        <translation>Heating</translation>
    </message>
    <message>
        <source>Puissance (en %)</source>
        <translation>Power (in %)</translation>
    </message>
    <message>
        <source>Puissance de chauffe</source>
        <translation>Heating power</translation>
    </message>
    <message>
        <source>%</source>
        <comment>unit of the heater power</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Fenêtre</source>
        <translation>Window</translation>
    </message>
    <message>
        <source>fermée</source>
        <comment>the window</comment>
        <translation>closed</translation>
    </message>
    <message>
        <source>ouverte à %1 %</source>
        <comment>the window</comment>
        <translation>%1 % open</translation>
    </message>
    <message>
        <source>Mise en chauffe</source>
        <translation>Heater on/off</translation>
    </message>
    <message>
        <source>Temps (s) :</source>
        <translation>Time (s):</translation>
    </message>
    <message>
        <source>Temps écoulé</source>
        <translation>Elapsed time</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit of time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Température (°C):</source>
        <translation>Temperature (°C):</translation>
    </message>
    <message>
        <source>Température exacte</source>
        <translation>Exact temperature</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Simuler</source>
        <translation>Simulate</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Consigne (°C)</source>
        <translation>Set point (°C)</translation>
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
    <name>caloriva::OptionsWindow</name>
    <message>
        <source>Hysteresis</source>
        <translation>Hysteresis</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur de l hysteresis &lt;5°C</source>
        <comment>the thermostat&apos;s hysteresis, at most 5 °C</comment>
        <translation>Enter the new hysteresis (at most 5 °C)</translation>
    </message>
    <message>
        <source>Hystérésis du thermostat</source>
        <translation>Thermostat hysteresis</translation>
    </message>
    <message>
        <source>Température ext</source>
        <translation>Outdoor temp</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur -10 °C &lt;T ext &lt;35°C</source>
        <comment>the exterior temperature, between -10 and 35 °C</comment>
        <translation>Enter the new outdoor temperature (-10 °C &lt; T &lt; 35 °C)</translation>
    </message>
    <message>
        <source>Température extérieure</source>
        <translation>Outdoor temperature</translation>
    </message>
    <message>
        <source>°C</source>
        <comment>unit of temperature</comment>
        <translation>°C</translation>
    </message>
    <message>
        <source>Température int</source>
        <translation>Starting temp</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur -10 °C &lt;T ext &lt;35°C</source>
        <comment>the interior temperature at the start, between -10 and 35 °C</comment>
        <translation>Enter the new starting temperature (-10 °C &lt; T &lt; 35 °C)</translation>
    </message>
    <message>
        <source>Température intérieure au départ</source>
        <translation>Starting indoor temperature</translation>
    </message>
    <message>
        <source>Puissance maxi</source>
        <translation>Max power</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur 0 W &lt;P max &lt;3000 W</source>
        <comment>the heater&apos;s maximum power, between 0 and 3000 W</comment>
        <translation>Enter the new maximum power (0 W &lt; P max &lt; 3000 W)</translation>
    </message>
    <message>
        <source>Puissance maxi du chauffage</source>
        <translation>Maximum heater power</translation>
    </message>
    <message>
        <source>W</source>
        <comment>unit of power</comment>
        <translation>W</translation>
    </message>
    <message>
        <source>Constante de temps</source>
        <translation>Time constant</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur de 100s &lt;Tau&lt;10000s</source>
        <comment>the closed room&apos;s time constant, between 100 and 10000 s</comment>
        <translation>Enter the new time constant (100 s &lt; Tau &lt; 10000 s)</translation>
    </message>
    <message>
        <source>Constante de temps pièce fermée</source>
        <translation>Time constant, window closed</translation>
    </message>
    <message>
        <source>s</source>
        <comment>unit of time</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>Résistance Thermique</source>
        <translation>Thermal resistance</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur de 1m°C/W&lt;Rth&lt;1°C/W</source>
        <comment>the closed room&apos;s thermal resistance, from 0.001 to 1 °C/W</comment>
        <translation>Enter the new thermal resistance (1 m°C/W ≤ Rth &lt; 1 °C/W)</translation>
    </message>
    <message>
        <source>Résistance thermique pièce fermée</source>
        <translation>Thermal resistance, window closed</translation>
    </message>
    <message>
        <source>°C/W</source>
        <comment>unit of thermal resistance</comment>
        <translation>°C/W</translation>
    </message>
    <message>
        <source>Importance perturbation</source>
        <translation>Window effect</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur 0 &lt;T ext &lt;100</source>
        <comment>how far the open window lets the heat out, between 0 and 100 %</comment>
        <translation>Enter the new open window effect (0 &lt; effect &lt; 100 %)</translation>
    </message>
    <message>
        <source>Importance ouverture fenêtre</source>
        <translation>Open window effect</translation>
    </message>
    <message>
        <source>%</source>
        <comment>unit of the window&apos;s opening</comment>
        <translation>%</translation>
    </message>
    <message>
        <source>Incrément temps</source>
        <translation>Time step</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur 0.5 s &lt;T ext &lt;180</source>
        <comment>the time step of each calculation, between 0.5 and 180 s</comment>
        <translation>Enter the new time step (0.5 s &lt; step &lt; 180 s)</translation>
    </message>
    <message>
        <source>Incrément du temps pour chaque calcul</source>
        <translation>Time step of each calculation</translation>
    </message>
    <message>
        <source>Nbcalculs</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <source>Entrer la nouvelle valeur 2 &lt; nb &lt;1000</source>
        <comment>the number of calculations of a run, between 2 and 1000</comment>
        <translation>Enter the new number of calculations (2 &lt; n &lt; 1000)</translation>
    </message>
    <message>
        <source>Nombre de calculs</source>
        <translation>Number of calculations</translation>
    </message>
    <message>
        <source>manuel</source>
        <translation>manual</translation>
    </message>
    <message>
        <source>un calcul toutes les 10 ms</source>
        <translation>one calculation every 10 ms</translation>
    </message>
    <message>
        <source>un calcul toutes les 100 ms</source>
        <translation>one calculation every 100 ms</translation>
    </message>
    <message>
        <source>un calcul par seconde</source>
        <translation>one calculation per second</translation>
    </message>
    <message>
        <source>un calcul toutes les 10 s</source>
        <translation>one calculation every 10 s</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Cliquer pour entrer  la valeur</source>
        <translation>Click to enter the value</translation>
    </message>
    <message>
        <source>Controle</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Boucle ouverte</source>
        <translation>Open loop</translation>
    </message>
    <message>
        <source>Bilame</source>
        <translation>Bimetal strip</translation>
    </message>
    <message>
        <source>Commande linéaire</source>
        <translation>Linear control</translation>
    </message>
    <message>
        <source>Cliquer pour entrer la valeur</source>
        <translation>Click to enter the value</translation>
    </message>
    <message>
        <source>Bouclage</source>
        <translation>Loop</translation>
    </message>
    <message>
        <source>Température extérieure (°C):</source>
        <translation>Outdoor temperature (°C):</translation>
    </message>
    <message>
        <source>Température intérieure au départ (°C):</source>
        <translation>Starting indoor temperature (°C):</translation>
    </message>
    <message>
        <source>Puissance maxi du chauffage (W):</source>
        <translation>Maximum heater power (W):</translation>
    </message>
    <message>
        <source>Constante de temps piece fermée (s):</source>
        <translation>Time constant, window closed (s):</translation>
    </message>
    <message>
        <source>Clique pour entrer  la valeur</source>
        <translation>Click to enter the value</translation>
    </message>
    <message>
        <source>Résistance thermique piece fermée (°C/W):</source>
        <translation>Thermal resistance, window closed (°C/W):</translation>
    </message>
    <message>
        <source>Importance ouverture fenêtre (en %)</source>
        <translation>Open window effect (in %)</translation>
    </message>
    <message>
        <source>Cliquer  pour netrer la valeur</source>
        <translation>Click to enter the value</translation>
    </message>
    <message>
        <source>Incrément du temps pour chaque calcul (s):</source>
        <translation>Time step of each calculation (s):</translation>
    </message>
    <message>
        <source>Nombre fixe de calculs</source>
        <translation>Fixed count</translation>
    </message>
    <message>
        <source>Cliquer pour changer la valeur</source>
        <translation>Click to change the value</translation>
    </message>
    <message>
        <source>Défilement continu</source>
        <translation>Continuous run</translation>
    </message>
    <message>
        <source>1 calcul toutes les (*10 ms) ou manuel:</source>
        <translation>1 calculation every (*10 ms) or manual:</translation>
    </message>
    <message>
        <source>M  1  10 10² 1e3</source>
        <comment>the pace switch&apos;s notches: manual, then *10 ms</comment>
        <translation>M  1  10 10² 1e3</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GRAPHIQUES</source>
        <translation>GRAPHS</translation>
    </message>
    <message>
        <source>Gain proportionnel</source>
        <translation>Proportional gain</translation>
    </message>
    <message>
        <source>Cadence des calculs</source>
        <translation>Calculation pace</translation>
    </message>
    <message>
        <source>Nombre trop grand : %1</source>
        <translation>Number too large: %1</translation>
    </message>
    <message>
        <source>Hysteresis thermostat</source>
        <translation>Thermostat hysteresis</translation>
    </message>
    <message>
        <source>Commande proportionelle</source>
        <translation>Proportional control</translation>
    </message>
</context>
<context>
    <name>caloriva::Page</name>
    <message>
        <source>Chargement du simulateur…</source>
        <translation>Loading the simulator…</translation>
    </message>
    <message>
        <source>Démarrage du simulateur…</source>
        <translation>Starting the simulator…</translation>
    </message>
    <message>
        <source>Caloriva a besoin d&apos;un navigateur qui connaît WebAssembly et WebGL.</source>
        <translation>Caloriva needs a browser that knows WebAssembly and WebGL.</translation>
    </message>
    <message>
        <source>Le simulateur n&apos;a pas pu démarrer. Recharger la page pour réessayer.</source>
        <translation>The simulator could not start. Reload the page to try again.</translation>
    </message>
    <message>
        <source>Le simulateur est terminé.</source>
        <translation>The simulator has ended.</translation>
    </message>
    <message>
        <source>Relancer Caloriva</source>
        <translation>Start Caloriva again</translation>
    </message>
    <message>
        <source>Le navigateur a refusé la copie dans le presse-papiers.</source>
        <translation>The browser refused the copy to the clipboard.</translation>
    </message>
    <message>
        <source>Le simulateur se lit mieux sur un écran plus grand.</source>
        <translation>The simulator is easier to read on a larger screen.</translation>
    </message>
    <message>
        <source>Une nouvelle version du simulateur est installée.</source>
        <translation>A new version of the simulator has been installed.</translation>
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
