#pragma once
// How the repair order gets the appliance its client brought in: the
// document window implements the receiver and hands it to the appliance
// chooser, so the choice only reaches the window that asked.

#include <QString>

// The appliance texts a repair order keeps in its header.
struct AparatoDocumento {
    QString NSerie;
    QString Tipo;
    QString Marca;
    QString Modelo;

    bool operator==(const AparatoDocumento&) const = default;
};

class ReceptorAparato {
public:
    virtual ~ReceptorAparato() = default;
    // The appliance chosen, or all empty when the client has none.
    virtual void recibeAparato(const AparatoDocumento& aparato) = 0;
    // "Aparato nuevo": the document asks for its repair data itself.
    virtual void aparatoNuevo() = 0;
};
