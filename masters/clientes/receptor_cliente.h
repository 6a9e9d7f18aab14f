#pragma once
// How a window that asked for a client gets it back. The asking window
// implements the receiver and hands it to the box or locator it opens, so a
// choice only ever reaches the window that asked.

#include "masters/clientes/clientes.h"

#include <QString>

// The client texts a document keeps in its header.
struct DatosClienteDocumento {
    QString Nombre;
    QString DNI;
    QString Calle;
    QString Poblacion;
    QString Provincia;
    QString CPostal;
    QString Tfno;
    QString Tfno2;
    QString Movil;

    bool operator==(const DatosClienteDocumento&) const = default;
};

// The quick client box: the texts accepted in it (the client was added to
// the file first when it was new and the user agreed).
class ReceptorDatosCliente {
public:
    virtual ~ReceptorDatosCliente() = default;
    virtual void recibeDatosCliente(const DatosClienteDocumento& datos) = 0;
};

// A locator: the record chosen, whole (found again by its code), so among
// clients of one name the one picked is the one applied.
class ReceptorCliente {
public:
    virtual ~ReceptorCliente() = default;
    virtual void recibeCliente(const clientes::Cliente& cliente) = 0;
};
