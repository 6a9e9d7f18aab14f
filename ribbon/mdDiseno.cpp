/*
 * Turns a ribbon code into an action through one static table: a code runs a menu command key,
 * opens a pop-up of further codes, or does a built-in job. An index by code and a map of
 * permissions are derived from the table and the ribbon's buttons on first use and then kept.
 * Ejecuta_Accion checks availability, looks the code up and dispatches; for a pop-up it fills a
 * shared list, shows frmSubM, which reads that list back, and calls itself with the chosen code.
 * The list must be emptied before each filling, which also resets the last choice.
 */
#include "ribbon/mdDiseno.h"

#include "core/principal/MDIPrinc.h"
#include "core/principal/frmEjecuta.h"
#include "documents/numeracion/frmFijaSerie.h"
#include "documents/tickets/frmConfTicket.h"
#include "platform/shell/programas.h"
#include "platform/ui/dialogos.h"
#include "ribbon/cinta_tabla.h"
#include "ribbon/frmSubM.h"

#include <QFileInfo>
#include <QHash>
#include <functional>

namespace mdDiseno {

namespace {

using P = Propia;

// With antes left null, Ejecuta_Accion goes straight to the main window's order.
Accion clave(int codigo, const char* k) { return Accion{codigo, k, nullptr, {}, P::Ninguna}; }

// The ticket settings from the ribbon: the series is asked first and becomes
// the settings window's current one (the menu entry opens the current one as
// it is).
void pideSerieTicket() { frmConfTicket::estado().serie = frmFijaSerie::Devuelve_Serie(); }
// The series is not asked here, while the table is being built: only the function's address is
// stored, and Ejecuta_Accion calls it just before it runs the key.
Accion claveConSerie(int codigo, const char* k) {
    Accion a = clave(codigo, k);
    a.antes = pideSerieTicket;
    return a;
}
Accion propia(int codigo, P p) { return Accion{codigo, nullptr, nullptr, {}, p}; }
// The heading is what marks an action as a pop-up: disponible and Ejecuta_Accion test the key
// first and the heading second, so the key has to stay null here.
Accion submenu(int codigo, const char* encabezado, std::vector<Opcion_Submenu> entradas) {
    return Accion{codigo, nullptr, encabezado, std::move(entradas), P::Ninguna};
}
Opcion_Submenu op(const char* texto, int codigo) { return {QString::fromUtf8(texto), codigo}; }

// Where the ribbon's own table and the menu's command differ, the menu's
// runs: the inventory asks its question in its opener, the ticket settings
// open on the current series, the background takes the menu's chooser, and
// backup, restore and compaction are the menu's (data only, a cancelled
// chooser stops, a failed compaction is reported).
const std::vector<Accion>& tabla() {
    // Several codes may share a key, as 1 and 16 do, but each code needs its own single entry,
    // since the index keeps one action per code. The vector is const and lives as long as the
    // program, which lets the index hold plain pointers to its elements.
    static const std::vector<Accion> t = {
        // New documents and their locators (the estimate locator hands
        // stock sign 0, as its menu entry does).
        clave(1, "mnuReps"), clave(16, "mnuReps"),
        clave(3, "mnufac"), clave(19, "mnufac"),
        clave(5, "mnuPresups"), clave(23, "mnuPresups"),
        clave(7, "mnuTickets"), clave(25, "mnuTickets"),
        clave(21, "mnuAlbs"), clave(31, "mnuControlAbars"), clave(33, "mnualb"), clave(35, "mnuPedjjj"),
        clave(2, "mnuLocReps"), clave(17, "mnuLocReps"),
        clave(4, "mnuLocFact"), clave(20, "mnuLocFact"),
        clave(6, "mnuLocPres"), clave(24, "mnuLocPres"),
        clave(8, "mnuLocTickets"), clave(26, "mnuLocTickets"),
        clave(22, "mnuLocAlbs"), clave(32, "mnuLocCompras"), clave(34, "mnulocal"), clave(36, "mnuloped"),
        // Other windows.
        clave(9, "mnuAltaArts"), clave(38, "mnuAltaArts"),
        clave(10, "mnuLocArts"), clave(39, "mnuLocArts"),
        clave(11, "mnuAltCli"), clave(44, "mnuAltCli"),
        clave(12, "mnuLocCli"), clave(45, "mnuLocCli"),
        clave(13, "mnuGestAp"), clave(41, "mnuGestAp"),
        clave(14, "mnuAbreCajon"), clave(53, "mnuAbreCajon"),
        clave(15, "mnuCierreCaja"), clave(54, "mnuCierreCaja"),
        clave(27, "mnuRecs"), clave(28, "mnuLocRecs"), clave(37, "mnuPed"), clave(42, "mnuRevisiones"),
        clave(46, "mnuDeudClis"), clave(49, "mnuDeudsProvs"), clave(47, "mnuAltaProvs"), clave(48, "mnuLocProvs"),
        clave(50, "mnuAltTecn"), clave(51, "mnuLocTecn"),
        clave(55, "mnuMovs"), clave(56, "mnuLocMovs"), clave(57, "mnuGestBancos"), clave(58, "mnuGestFPago"),
        clave(62, "mnuBenef"), clave(63, "mnuImpRep"), clave(64, "mnu347"),
        clave(65, "mnuConfGral"), clave(66, "mnuseries"), clave(67, "mnuContadores"), clave(69, "mnuIvas"),
        clave(70, "mnuEuro"), propia(72, P::ControlOnline),
        clave(76, "mnuAgenda"), clave(77, "mnuImportExcel"), clave(79, "mnuExport"), clave(80, "mnuCalc"),
        clave(81, "mnuNotas"), clave(82, "mnuListTel"), clave(83, "mnuBloc"),
        propia(84, P::Manual), clave(85, "mnuContenido"), clave(86, "mnuAcercaDe"),
        // Pop-ups of the buttons.
        submenu(29, "Agrupar en ...", {op("Documentos en una factura", 1001), op("Documentos en recibos", 1002)}),
        submenu(30, "Impresión en serie de ...", {op("Documentos", 1003), op("Recibos", 1004)}),
        submenu(40, "Artículos - Otros...",
                {op("Gestión de familias", 1010), op("Gestión de marcas", 1011), op("Gestión de ubicaciones", 1012),
                 op("Sincronización tienda on-line", 1013), op("Actualización masiva de precios", 1014),
                 op("Artículos bajo mínimos", 1015)}),
        submenu(43, "Otros...", {op("Historial", 1016), op("Estadística de aparatos", 1017)}),
        submenu(52, "Mano de Obra",
                {op("Alta de tipos de mano de obra", 1045), op("Localizar tipos de mano de obra", 1046)}),
        submenu(59, "Listados", {op("Artículos", 1037), op("Clientes", 1022), op("Proveedores", 1021)}),
        submenu(60, "Estadísticas",
                {op("Estadísticas de artículos", 1030), op("Estadísticas de clientes", 1031),
                 op("Estadísticas de proveedores", 1032), op("Estadísticas de dependientes", 1033),
                 op("Estadísticas de aparatos", 1052)}),
        submenu(61, "Inventarios",
                {op("Orden por códigos", 1040), op("Orden por conceptos", 1041), op("Orden por existencias", 1042),
                 op("Orden por precios", 1043), op("Orden por valor total", 1044)}),
        submenu(68, "Configuración de Impresiones", {op("De ventas", 3001), op("De compras", 3002)}),
        submenu(73, "Personalizar Ostrevane",
                {op("Fondo de pantalla", 3010), op("Gestión de Estados", 3011),
                 op("Configurar avisos de Revisiones", 3012), op("Configurar etiquetas", 3017),
                 op("Preguntas y alertas", 3013), op("Nivel de Precios", 3016), op("Diseño de menús", 3015),
                 op("Preguntas y alertas", 3024)}),
        submenu(74, "Otros - Utilidades",
                {op("Compactar bases de datos", 3202), op("Programación SQL", 3203), op("Ejecutar al inicio", 3204)}),
        submenu(78, "Seguridad", {op("Realizar copia seguridad", 3200), op("Restaurar copia seguridad", 3201)}),
        // 1001 to 1080.
        clave(1001, "mnuPasFac"), clave(1002, "mnuAgRec"), clave(1003, "mnuIFacSer"), clave(1004, "mnuIRecSer"),
        clave(1010, "mnuGestFam"), clave(1011, "mnuGestMarc"), clave(1012, "mnuGestUbi"),
        propia(1013, P::TiendaOnline), clave(1014, "mnuActPrecs"), clave(1015, "mnuConAlm"),
        clave(1016, "mnuHistorialApa"), clave(1017, "mnuEstAp"), clave(1052, "mnuEstAp"),
        clave(1020, "mnuVencClis"), clave(1025, "mnuVencsProvs"),
        submenu(1021, "Listados de proveedores",
                {op("Orden por nombre", 2021), op("Orden por población", 2022), op("Orden por provincia", 2023)}),
        submenu(1022, "Listados de clientes",
                {op("Orden por nombre", 2011), op("Orden por población", 2012), op("Orden por provincia", 2013)}),
        submenu(1027, "Opciones de Técnicos",
                {op("Material entregado a técnicos", 1028), op("Localizar material entregado", 1029),
                 op("Localizar material usado", 1034), op("Estadísticas de mano de obra realizadas", 1035),
                 op("Estadísticas de reparaciones efectuadas", 1036)}),
        clave(1028, "mnuMatEnt"), clave(1029, "mnuLocEntTecn"), clave(1034, "mnuLocMatUsa"),
        clave(1035, "mnuEstHorMObra"), clave(1036, "mnuEstRepsEf"),
        submenu(1030, "Estadísticas de artículos",
                {op("Estadística de artículos vendidos", 2031), op("Estadística de tickets o Fact.Simp.", 2032),
                 op("Estadística de facturas de venta", 2033), op("Estadística de albaranes", 2034),
                 op("Estadística de albaranes sin facturar", 2035), op("Estadística de facturas de compra", 2036),
                 op("Rentabilidad de artículos", 1060)}),
        submenu(1031, "Estadísticas de clientes",
                {op("Volumen de ventas a clientes", 2040), op("Rentabilidad de clientes", 1061)}),
        submenu(1032, "Estadísticas de proveedores", {op("Rentabilidad y volumen de compras a proveedores", 1062)}),
        submenu(1033, "Estadísticas de dependientes", {op("Rentabilidad y Volumen de ventas", 1063)}),
        submenu(1037, "Listados de artículos", {op("Orden por códigos", 2001), op("Orden por conceptos", 2002)}),
        clave(1040, "mnuInvCods"), clave(1041, "mnuInvConc"), clave(1042, "mnuInvExt"),
        clave(1043, "mnuInvPrecio"), clave(1044, "mnuOrdVal"),
        clave(1045, "mnuMObra"), clave(1046, "mnuLocMObra"),
        submenu(1060, "Rentabilidad de artículos",
                {op("Según los precios de coste", 2050), op("Según las compras realizadas", 2051)}),
        clave(1061, "mnuRentClis"), clave(1062, "mnuRentProvs"), clave(1063, "mnuRentVarVend"),
        // 2001 to 2051 (2050 and 2051 have no report to open).
        clave(2001, "mnuOrdCods"), clave(2002, "mnuOrdConcs"),
        clave(2011, "mnuListaOrdNoms"), clave(2012, "mnuCliOrdPob"), clave(2013, "mnuOrdProv"),
        clave(2021, "mnuClisNombs"), clave(2022, "mnuProvOrdPob"), clave(2023, "mnuClisProv"),
        clave(2031, "mnuEstArtsVends"), clave(2032, "mnuEstTicks"), clave(2033, "mnuEstFact"),
        clave(2034, "mnuEstTotAlb"), clave(2035, "mnuComCli"), clave(2036, "mnuEstComProv"),
        clave(2040, "mnuVolVentCli"),
        // 3001 to 3204.
        submenu(3001, "Conf. Impresiones Ventas",
                {op("Tickets o Fact. Simp.", 3100), op("Reparaciones", 3108), op("Resguardo reparación", 3109),
                 op("Facturas", 3101), op("Presupuestos", 3102), op("Albaranes", 3103), op("Recibos", 3104)}),
        submenu(3002, "Conf. Impresiones Compras",
                {op("Facturas de compra", 3105), op("Pedidos", 3106), op("Albaranes de compra", 3107)}),
        clave(3010, "mnuPantalla"), clave(3011, "mnuGestEsta"), clave(3012, "mnuConfAvsRevs"),
        clave(3013, "mnuUtilGuion"), clave(3024, "mnuUtilGuion"), clave(3015, "mnudiseño"),
        clave(3016, "mnuNivPrecs"), clave(3017, "mnuConfEts"),
        claveConSerie(3100, "mnuConfImpTickets"), clave(3101, "mnuConfImpFact"), clave(3102, "mnuConfImpPres"),
        clave(3103, "mnuConfImpAlb"), clave(3104, "mnuConfImpRecs"), clave(3105, "mnufact"),
        clave(3106, "mnupedi"), clave(3107, "mnualba"), clave(3108, "mnuConfImpReps"),
        clave(3109, "mnuconfimpres"),
        clave(3200, "mnuCopSeg"), clave(3201, "mnuRestaura"), clave(3202, "mnuCompacta"),
        clave(3203, "mnuProgSQl"), propia(3204, P::EjecucionAlInicio),
    };
    return t;
}

const QHash<int, const Accion*>& indice() {
    static const QHash<int, const Accion*> h = [] {
        QHash<int, const Accion*> r;
        // The loop variable must be a reference: the address stored is that of the table's own
        // element, and a copy would leave a dangling pointer after each turn.
        for (const Accion& a : tabla())
            r.insert(a.codigo, &a);
        return r;
    }();
    return h;
}

// Each code's permissions: those of the first button that reaches it, by
// itself or through its pop-ups.
const QHash<int, std::vector<int>>& permisosDeCodigos() {
    // Walks the buttons in their order and each one's pop-ups depth first. A button with code 59,
    // for example, hands its permissions to 59, then 1037, 2001 and 2002, then 1022 with 2011 to
    // 2013, and then 1021 with 2021 to 2023, except for codes that an earlier button has already
    // marked.
    static const QHash<int, std::vector<int>> h = [] {
        QHash<int, std::vector<int>> r;
        // A std::function because the lambda calls itself by name, which a variable declared with
        // auto could not do inside its own initialiser.
        std::function<void(int, const std::vector<int>&)> marca = [&](int codigo, const std::vector<int>& p) {
            // The first mark wins, so the order of the buttons decides the permissions of a code
            // that two of them reach. The same test would also end the recursion if pop-ups ever
            // led back to one another.
            if (r.contains(codigo))
                return;
            // Inserted before going down into the entries, as the test above depends on it. A code
            // without an action in the table, such as 2050, still gets its permissions here.
            r.insert(codigo, p);
            if (const Accion* a = indice().value(codigo, nullptr))
                for (const Opcion_Submenu& o : a->entradas)
                    marca(o.Codigo, p);
        };
        const std::vector<cinta::Boton>& botones = cinta::botones();
        // permisosBoton is given the button's position counted from 1, not its code, so the
        // vector's index 0 becomes button 1.
        for (size_t i = 0; i < botones.size(); ++i)
            marca(botones[i].codigo, cinta::permisosBoton(int(i) + 1));
        return r;
    }();
    return h;
}

// The user manual ships beside the program, never from the data folder.
void abreManual() {
    const QString ruta = shell::rutaEnCarpetaPrograma(QStringLiteral("Manual.pdf"));
    // isFile is false for a folder of that name as well as for a missing path, so both end in the
    // same message.
    if (!QFileInfo(ruta).isFile()) {
        ui::dialogos().mensaje(kSinManual, ui::Icono::Aviso);
        return;
    }
    if (!shell::abreDocumento(ruta))
        ui::dialogos().mensaje(kSinVisorPdf, ui::Icono::Aviso);
}

// Ejecuta_Accion arrives here only for an action with neither key nor heading. Ninguna is listed
// so that the switch covers every value of the enumeration.
void ejecutaPropia(Propia p) {
    switch (p) {
    case P::ControlOnline:
        ui::dialogos().mensaje(kControlOnline, ui::Icono::Aviso);
        break;
    case P::TiendaOnline:
        ui::dialogos().mensaje(kTiendaOnline, ui::Icono::Aviso);
        break;
    case P::Manual:
        abreManual();
        break;
    case P::EjecucionAlInicio:
        frmEjecuta::Entrar();
        break;
    case P::Ninguna:
        break;
    }
}

// The one list behind every pop-up. It keeps its contents after the window closes, until the next
// Inicia_Submenu, and nested pop-ups reuse it one after another.
std::vector<Opcion_Submenu>& lista() {
    static std::vector<Opcion_Submenu> l;
    return l;
}

}  // namespace

const std::vector<Accion>& acciones() { return tabla(); }

// Answers null for a code outside the table, including the -1 of a pop-up closed without a choice.
// The pointer stays valid for the whole run, as the table is never changed.
const Accion* busca(int codigo) { return indice().value(codigo, nullptr); }

// The fallback {-1} keeps an unreached code apart from a button whose permission list is empty:
// permitido refuses the first and grants the second.
std::vector<int> permisos(int codigo) { return permisosDeCodigos().value(codigo, std::vector<int>{-1}); }

bool permitido(int codigo) {
    // Every number must be held, so one missing right is enough to refuse. A negative number is
    // refused before tienePermiso is asked about it.
    for (const int n : permisos(codigo))
        if (n < 0 || !MDIPrinc::tienePermiso(n))
            return false;
    return true;
}

// Goes down through pop-ups until it finds an entry that can run. Code 1060 offers only 2050 and
// 2051, which have no action in the table, so busca gives null for both, 1060 is unavailable, and
// prepara greys its row in the pop-up of 1030.
bool disponible(int codigo) {
    const Accion* a = busca(codigo);
    // The existence test comes first because a code can have permissions without having an action,
    // and the lines below dereference the pointer.
    if (!a || !permitido(codigo))
        return false;
    if (a->clave)
        return principal().ordenDisponible(QString::fromUtf8(a->clave));
    if (a->encabezado) {
        // Each entry is checked with its own permissions, which may come from an earlier button
        // than the one that opened this pop-up. One available entry is enough; the others are
        // shown greyed.
        for (const Opcion_Submenu& o : a->entradas)
            if (disponible(o.Codigo))
                return true;
        return false;
    }
    // A built-in job has no command to be registered, so the permission already checked is all it
    // needs.
    return a->propia != P::Ninguna;
}

void Ejecuta_Accion(int codigo) {
    // Checked again on every call, the recursive one below included, so a code from any caller
    // passes the same test. This is also where a cancelled pop-up ends: its -1 has no action, and
    // nothing runs.
    if (!disponible(codigo))
        return;
    const Accion* a = busca(codigo);
    if (a->clave) {
        // Comes after the availability check, so the user is not asked for a series when the
        // command could not run, and before the order, so that the window opens on the series just
        // chosen.
        if (a->antes)
            a->antes();
        principal().ejecutaOrden(QString::fromUtf8(a->clave));
    } else if (a->encabezado) {
        frmSubM::estado().Encabezado = QString::fromUtf8(a->encabezado);
        // Has to come before the filling, or the entries of the previous pop-up would still head
        // the list.
        Inicia_Submenu();
        for (const Opcion_Submenu& o : a->entradas)
            Anade_Opcion(o.Texto, o.Codigo);
        // A choice may itself be a pop-up. From 59 the user picks 1037, and this call refills the
        // same list with 2001 and 2002; picking 2001 then runs "mnuOrdCods". Reusing the list is
        // possible because the loop above has finished and the window has returned its choice by
        // then.
        Ejecuta_Accion(Muestra_Submenu());
    } else {
        ejecutaPropia(a->propia);
    }
}

void Inicia_Submenu() {
    // Muestra writes the selection only when a row was chosen, so without this reset a closed
    // pop-up would run the previous choice again.
    frmSubM::estado().iSeleccion = -1;
    lista().clear();
}

void Anade_Opcion(const QString& texto, int codigo) { lista().push_back({texto, codigo}); }

// Hands out the live list, not a copy: a reference to an entry does not survive a later
// Inicia_Submenu, and may not survive an Anade_Opcion.
const std::vector<Opcion_Submenu>& Opciones_Submenu() { return lista(); }

int Muestra_Submenu() {
    // Returns only once the window has closed, so the selection read next is final.
    frmSubM::Muestra();
    return frmSubM::estado().iSeleccion;
}

}  // namespace mdDiseno
