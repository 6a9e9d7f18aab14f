/*
 * Holds one constant record per listing kind and hands it out by reference through datos(). The
 * window takes its captions, boxes and settings file from that record, while the engine takes the
 * table, the key rule and the widths and formats of the columns. columnaDe() completes a column
 * name at run time, because the price columns depend on the working currency.
 */
#include "reports/listados/clases_listado.h"
#include "core/basico/estado.h"

namespace listados {

namespace {

// Suppliers, clients and technicians share their columns; only the
// supplier's name and tax id are stored under names of their own.
constexpr std::array<Campo, kCampos> personas(const char* nombre, const char* dni) {
    // The position in this array is the box number and also the place of its line in the settings
    // file. Moving an entry would make ticks already saved select another field.
    return {{
        {"Nombre", "Nombre", 3500, nombre, Formato::Texto, true},
        {"N.i.F. / C.I.F.", "Dni", 1500, dni},
        {"Calle", "Calle", 3500, "Calle", Formato::Texto, true},
        {"Población", "Población", 2000, "Población"},
        {"Provincia", "Provincia", 2000, "Provincia"},
        {"C. Postal", "CPostal", 1500, "CPostal"},
        {"Tfno. 1", "Tfno1", 2000, "Tfno1"},
        {"Tfno. 2", "Tfno2", 2000, "Tfno2"},
        {"Móvil", "Movil", 2000, "Movil"},
        {"Fax", "Fax", 2000, "Fax"},
        {"E. mail", "EMail", 2000, "EMail", Formato::Texto, false, true},
    }};
}

// A tick stored for the hidden e-mail box survives the load here, but columnas() skips that box,
// so it never prints.
const DatosClase kProveedores = {"frmSelImpProvs", "Impresión de Proveedores", "SelImpProvs.Ini", "Proveedores",
                                 "Proveedor", Busqueda::TextoSinCaso, false, false, personas("Proveedor", "Cif")};

const DatosClase kClientes = {"frmSelImpClis", "Impresión de Clientes", "SelImpClis.Ini", "Clientes", "Codigo",
                              Busqueda::TextoSinCaso, false, true, personas("Nombre", "Dni")};

// The technician locator opens the client window on its own file: the
// same boxes and SelImpClis.Ini, the rows read from Vendedores.
const DatosClase kTecnicos = {"frmSelImpClis", "Impresión de Clientes", "SelImpClis.Ini", "Vendedores", "Codigo",
                              Busqueda::CodigoExacto, false, true, personas("Nombre", "Dni")};

// With all boxes ticked the widths add up to 20500 twips. A grid key " 12 " is read as 12, and one
// that is no whole number gives no row.
const DatosClase kArticulos = {"frmSelImpArts", "Impresión Artículos", "SelImpArts.Ini", "Arts", "CInt",
                               Busqueda::Entero, true, false,
                               {{
                                   {"Código", "Código", 2000, "CBarras"},
                                   {"Concepto", "Concepto", 3500, "Concepto", Formato::Texto, true},
                                   {"Marca", "Marca", 2000, "Marca", Formato::Texto, true},
                                   {"Familia", "Familia", 2000, "Familia", Formato::Texto, true},
                                   {"Proveedor", "Proveedor", 3000, "Proveedor", Formato::Texto, true},
                                   {"Base PVP", "PVP", 1500, "PVPMon%1", Formato::Numero},
                                   {"Base PVP + Imp. ", "PVP+Imp.", 1500, "PVPTickets%1", Formato::DosDecimales},
                                   {"Base Precio Coste", "P.Coste", 1500, "PUCMon%1", Formato::Numero},
                                   {"Base Precio Coste + Imp. ", "P.Coste+Imp", 1500, "PUCMon%1Iva", Formato::Numero},
                                   {"Existencias", "Exist.", 1000, "Existencias", Formato::Numero},
                                   {"Existencias Mínimas", "Mín.", 1000, "E_Minimas", Formato::Numero},
                               }}};

}  // namespace

const DatosClase& datos(Clase clase) {
    switch (clase) {
    case Clase::Proveedores:
        return kProveedores;
    case Clase::Articulos:
        return kArticulos;
    case Clase::Clientes:
        return kClientes;
    // Technicians leave the switch for the final return, so every path hands back a record.
    case Clase::Tecnicos:
        break;
    }
    return kTecnicos;
}

QString columnaDe(const Campo& campo, const QString& Moneda_Trabajo) {
    const QString columna = QString::fromUtf8(campo.columna);
    // Fixed names go back as they are, since QString::arg warns when the text has no place marker.
    if (!columna.contains(QStringLiteral("%1")))
        return columna;
    // In currency 1 "PUCMon%1Iva" becomes "PUCMon1Iva"; otherwise it becomes "PUCMon2Iva".
    return columna.arg(Basico::esMoneda1(Moneda_Trabajo) ? QStringLiteral("1") : QStringLiteral("2"));
}

}  // namespace listados
